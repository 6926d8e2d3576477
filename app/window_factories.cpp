/*
 * Builds, once, the table mapping each WindowId to a function that creates that window for a
 * Session. kFactories lists the pairs, and byId copies them into a WindowFactories table indexed
 * by each id's numeric value. windowFactories keeps the result in a function-local static, so the
 * table is built on the first call and shared after that. Ids missing from the list keep the entry
 * that table{} value-initialised them to.
 */
#include "app/window_factories.h"

#include <utility>

#include "core/budget_windows.h"
#include "core/end_of_game_windows.h"
#include "core/hall_of_fame_windows.h"
#include "core/help_windows.h"
#include "core/high_score_windows.h"
#include "core/history_windows.h"
#include "core/products_overview_windows.h"
#include "core/statement_windows.h"
#include "market/going_public_windows.h"
#include "market/stats_windows.h"
#include "products/creation_windows.h"
#include "products/release_dates_windows.h"
#include "products/software_shop_windows.h"
#include "products/testing_windows.h"
#include "sales/advertising_windows.h"
#include "sales/affiliates_windows.h"
#include "sales/campaigns_windows.h"
#include "sales/distribution_windows.h"
#include "sales/web_account_windows.h"
#include "sales/web_pages_windows.h"
#include "staff/employee_count_windows.h"
#include "staff/firing_windows.h"
#include "staff/hiring_windows.h"
#include "staff/learning_windows.h"
#include "staff/offices_windows.h"
#include "staff/orders_windows.h"
#include "staff/own_jobs_windows.h"

namespace quarnel {

namespace {

// Each window type gets its own plain function, so its address fits WindowFactory; it only passes
// the session to W's constructor and returns the new widget.
template <class W>
QWidget* build(Session& session) {
    return new W(session);
}

// All the hire windows are FrmHire. Fixing the role as a template argument gives each hire window
// its own function with the same signature, without a captured value.
template <StaffRole role>
QWidget* hiring(Session& session) {
    return new FrmHire(session, role);
}

// One line per window: {id, how it is built}.
const std::pair<WindowId, WindowFactory> kFactories[] = {
    {WindowId::FrmWinLoss, build<FrmWinLoss>},
    {WindowId::FrmEmailHighScore, build<FrmEmailHighScore>},
    {WindowId::FrmHireProgrammer, hiring<StaffRole::Programmer>},
    {WindowId::FrmHireArtists, hiring<StaffRole::Artist>},
    {WindowId::FrmHireSoundMakers, hiring<StaffRole::SoundMaker>},
    {WindowId::FrmHireMarketing, hiring<StaffRole::Marketer>},
    {WindowId::FrmHireVP, hiring<StaffRole::VP>},
    {WindowId::FrmHireAccountant, hiring<StaffRole::Accountant>},
    {WindowId::FrmHireReceptionist, hiring<StaffRole::Receptionist>},
    {WindowId::FrmHireAdvisor, hiring<StaffRole::Advisor>},
    {WindowId::FrmHireTesters, hiring<StaffRole::Tester>},
    {WindowId::FrmBuyOffices, build<FrmBuyOffices>},
    {WindowId::FrmFire, build<FrmFire>},
    {WindowId::FrmTrain, build<FrmTrain>},
    {WindowId::FrmHaveYourSelf, build<FrmHaveYourSelf>},
    {WindowId::FrmLearnProduct, build<FrmLearnProduct>},
    {WindowId::FrmOrderVPTo, build<FrmOrderVPTo>},
    {WindowId::FrmRecepAttitude, build<FrmRecepAttitude>},
    {WindowId::FrmAdvisorTips, build<FrmAdvisorTips>},
    {WindowId::FrmSetMBudget, build<FrmSetMBudget>},
    {WindowId::FrmEmployeeCount, build<FrmEmployeeCount>},
    {WindowId::FrmCreateSoftware, build<FrmCreateSoftware>},
    {WindowId::FrmProject, build<FrmProject>},
    {WindowId::FrmBuySoftware, build<FrmBuySoftware>},
    {WindowId::FrmTestApp, build<FrmTestApp>},
    {WindowId::FrmGetTest, build<FrmGetTest>},
    {WindowId::FrmReleaseDate, build<FrmReleaseDate>},
    {WindowId::FrmDistribute, build<FrmDistribute>},
    {WindowId::FrmMarketProduct, build<FrmMarketProduct>},
    {WindowId::FrmSignUpWeb, build<FrmSignUpWeb>},
    {WindowId::FrmMakeWebPage, build<FrmMakeWebPage>},
    {WindowId::FrmAdvertise, build<FrmAdvertise>},
    {WindowId::FrmAffiliate, build<FrmAffiliate>},
    {WindowId::FrmGoPublic, build<FrmGoPublic>},
    {WindowId::FrmGetStats, build<FrmGetStats>},
    {WindowId::FrmStatement, build<FrmStatement>},
    {WindowId::FrmBudget, build<FrmBudget>},
    {WindowId::FrmContent, build<FrmContent>},
    {WindowId::frmAbout, build<frmAbout>},
    {WindowId::FrmHistory, build<FrmHistory>},
    {WindowId::FrmHallOfFame, build<FrmHallOfFame>},
    {WindowId::FrmProducts, build<FrmProducts>},
    {WindowId::FrmHelpViewer, build<FrmHelpViewer>},
};

WindowFactories byId() {
    WindowFactories table{};
    // The scoped enum is cast to an index. If an id appeared twice in kFactories, the later entry
    // would overwrite the earlier one.
    for (const auto& [id, factory] : kFactories) table[static_cast<std::size_t>(id)] = factory;
    return table;
}

}  // namespace

const WindowFactories& windowFactories() {
    // A function-local static is initialised once, on the first call, and that is thread-safe in
    // C++11. The game and the benchmarks that call this get the same table by reference, with no
    // copy.
    static const WindowFactories table = byId();
    return table;
}

}  // namespace quarnel
