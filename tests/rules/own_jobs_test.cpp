/*
 * Checks the five own-job choices in their listed order, and how ownJobWindow maps a selected
 * index to the window it opens; with no selection, or an index outside 0 to 4, it opens none.
 */
#include "staff/own_jobs.h"

#include <gtest/gtest.h>

#include <optional>

using namespace quarnel;

TEST(OwnJobs, FiveJobsAndTheWindowsTheyOpen) {
    ASSERT_EQ(ownJobs().size(), 5u);
    EXPECT_EQ(ownJobs()[0].text, "Create Software Package (sounds, art, etc...)");
    EXPECT_EQ(ownJobs()[1].text, "Learn To Make A Product");
    EXPECT_EQ(ownJobs()[2].text, "Make Web Page");
    EXPECT_EQ(ownJobs()[3].text, "Market A Product");
    EXPECT_EQ(ownJobs()[4].text, "Test Program");

    const struct {
        std::optional<int> selected;
        std::optional<WindowId> window;
    } cases[] = {
        {0, WindowId::FrmCreateSoftware},
        {1, WindowId::FrmLearnProduct},
        {2, WindowId::FrmMakeWebPage},
        {3, WindowId::FrmMarketProduct},
        {4, WindowId::FrmTestApp},
        {std::nullopt, std::nullopt},
        {5, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each case is traced by its index; -99 marks the case with no selection, since no case
        // uses that index.
        SCOPED_TRACE(c.selected.value_or(-99));
        EXPECT_EQ(ownJobWindow(c.selected), c.window);
    }
}
