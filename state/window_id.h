#pragma once

// Every window of the game by its id, and the name each one carries. Buttons,
// menus and job lists name windows by id, so a misspelt window cannot compile.

#include <iterator>
#include <optional>
#include <string_view>

namespace quarnel {

enum class WindowId {
    // Set-up and the desk
    FrmStartUp,
    FrmStartUp2,
    FrmMainGame,
    // End of game, books, help
    FrmWinLoss,
    FrmEmailHighScore,
    FrmStatement,
    FrmBudget,
    FrmContent,
    frmAbout,
    // Staff and offices
    FrmHireProgrammer,
    FrmHireArtists,
    FrmHireSoundMakers,
    FrmHireMarketing,
    FrmHireVP,
    FrmHireAccountant,
    FrmHireReceptionist,
    FrmHireAdvisor,
    FrmHireTesters,
    FrmBuyOffices,
    FrmFire,
    FrmTrain,
    FrmHaveYourSelf,
    FrmLearnProduct,
    FrmOrderVPTo,
    FrmRecepAttitude,
    FrmAdvisorTips,
    FrmSetMBudget,
    FrmEmployeeCount,
    // Products
    FrmCreateSoftware,
    FrmProject,
    FrmBuySoftware,
    FrmTestApp,
    FrmGetTest,
    FrmReleaseDate,
    // Sales, marketing and the web
    FrmDistribute,
    FrmMarketProduct,
    FrmSignUpWeb,
    FrmMakeWebPage,
    FrmAdvertise,
    FrmAffiliate,
    // Stock market
    FrmGoPublic,
    FrmGetStats,
    // The company's history
    FrmHistory,
    FrmHallOfFame,
    FrmProducts,
    // The help page read inside the game
    FrmHelpViewer,
};

// One row per window, in the order of the ids.
struct WindowEntry {
    WindowId id;
    std::string_view name;
};

inline constexpr WindowEntry kWindows[] = {
    {WindowId::FrmStartUp, "FrmStartUp"},
    {WindowId::FrmStartUp2, "FrmStartUp2"},
    {WindowId::FrmMainGame, "FrmMainGame"},
    {WindowId::FrmWinLoss, "FrmWinLoss"},
    {WindowId::FrmEmailHighScore, "FrmEmailHighScore"},
    {WindowId::FrmStatement, "FrmStatement"},
    {WindowId::FrmBudget, "FrmBudget"},
    {WindowId::FrmContent, "FrmContent"},
    {WindowId::frmAbout, "frmAbout"},
    {WindowId::FrmHireProgrammer, "FrmHireProgrammer"},
    {WindowId::FrmHireArtists, "FrmHireArtists"},
    {WindowId::FrmHireSoundMakers, "FrmHireSoundMakers"},
    {WindowId::FrmHireMarketing, "FrmHireMarketing"},
    {WindowId::FrmHireVP, "FrmHireVP"},
    {WindowId::FrmHireAccountant, "FrmHireAccountant"},
    {WindowId::FrmHireReceptionist, "FrmHireReceptionist"},
    {WindowId::FrmHireAdvisor, "FrmHireAdvisor"},
    {WindowId::FrmHireTesters, "FrmHireTesters"},
    {WindowId::FrmBuyOffices, "FrmBuyOffices"},
    {WindowId::FrmFire, "FrmFire"},
    {WindowId::FrmTrain, "FrmTrain"},
    {WindowId::FrmHaveYourSelf, "FrmHaveYourSelf"},
    {WindowId::FrmLearnProduct, "FrmLearnProduct"},
    {WindowId::FrmOrderVPTo, "FrmOrderVPTo"},
    {WindowId::FrmRecepAttitude, "FrmRecepAttitude"},
    {WindowId::FrmAdvisorTips, "FrmAdvisorTips"},
    {WindowId::FrmSetMBudget, "FrmSetMBudget"},
    {WindowId::FrmEmployeeCount, "FrmEmployeeCount"},
    {WindowId::FrmCreateSoftware, "FrmCreateSoftware"},
    {WindowId::FrmProject, "FrmProject"},
    {WindowId::FrmBuySoftware, "FrmBuySoftware"},
    {WindowId::FrmTestApp, "FrmTestApp"},
    {WindowId::FrmGetTest, "FrmGetTest"},
    {WindowId::FrmReleaseDate, "FrmReleaseDate"},
    {WindowId::FrmDistribute, "FrmDistribute"},
    {WindowId::FrmMarketProduct, "FrmMarketProduct"},
    {WindowId::FrmSignUpWeb, "FrmSignUpWeb"},
    {WindowId::FrmMakeWebPage, "FrmMakeWebPage"},
    {WindowId::FrmAdvertise, "FrmAdvertise"},
    {WindowId::FrmAffiliate, "FrmAffiliate"},
    {WindowId::FrmGoPublic, "FrmGoPublic"},
    {WindowId::FrmGetStats, "FrmGetStats"},
    {WindowId::FrmHistory, "FrmHistory"},
    {WindowId::FrmHallOfFame, "FrmHallOfFame"},
    {WindowId::FrmProducts, "FrmProducts"},
    {WindowId::FrmHelpViewer, "FrmHelpViewer"},
};

inline constexpr int kWindowCount = static_cast<int>(std::size(kWindows));

constexpr bool windowsInIdOrder() {
    for (int i = 0; i < kWindowCount; ++i)
        if (static_cast<int>(kWindows[i].id) != i) return false;
    return true;
}
static_assert(windowsInIdOrder(), "one row for every window, in the order of the ids");
static_assert(static_cast<int>(WindowId::FrmHelpViewer) + 1 == kWindowCount, "a row for the last id too");

// The window's objectName.
constexpr std::string_view windowName(WindowId id) {
    return kWindows[static_cast<int>(id)].name;
}

constexpr std::optional<WindowId> windowIdNamed(std::string_view name) {
    for (const WindowEntry& w : kWindows)
        if (w.name == name) return w.id;
    return std::nullopt;
}

static_assert(windowName(WindowId::FrmHireVP) == "FrmHireVP");
static_assert(windowName(WindowId::frmAbout) == "frmAbout");
static_assert(windowIdNamed("FrmGetStats") == WindowId::FrmGetStats);

// What a window does once its main button's rule has run.
enum class WindowAfter { Stay, Close };

}  // namespace quarnel
