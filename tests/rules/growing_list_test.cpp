#include "state/growing_list.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

#include "state/statement_log.h"

using namespace quarnel;

namespace {

// Four items a chunk, so a few items cross several seams.
using Small = GrowingList<int, 4>;

std::vector<int> itemsOf(const Small& list) {
    return {list.begin(), list.end()};
}

std::vector<int> countTo(int n, int from = 0) {
    std::vector<int> items(static_cast<std::size_t>(n));
    std::iota(items.begin(), items.end(), from);
    return items;
}

Small listOf(const std::vector<int>& items) {
    Small list;
    list.append(items.data(), items.size());
    return list;
}

}  // namespace

TEST(GrowingList, KeepsItsItemsInOrderAcrossChunks) {
    Small list;
    for (int i = 0; i < 9; ++i) list.push_back(i);
    const std::vector<int> more = countTo(6, 9);
    list.append(more.data(), more.size());
    EXPECT_EQ(list.size(), 15u);
    EXPECT_EQ(itemsOf(list), countTo(15));
    EXPECT_EQ(list.front(), 0);
    EXPECT_EQ(list.back(), 14);
    EXPECT_EQ(list[13], 13);

    std::vector<int> runs;
    list.forEachRun([&](const int* items, std::size_t count) {
        runs.push_back(static_cast<int>(count));
        (void)items;
    });
    EXPECT_EQ(runs, (std::vector<int>{4, 4, 4, 3}));

    list.clear();
    EXPECT_TRUE(list.empty());
    list.push_back(7);
    EXPECT_EQ(itemsOf(list), std::vector<int>{7});
}

// A copy taken at any length keeps what it had, whatever the list it came
// from does next, and each grows on its own without touching the other.
TEST(GrowingList, ACopyAndItsOriginalGrowApart) {
    for (int length = 0; length <= 9; ++length) {
        SCOPED_TRACE(length);
        Small original = listOf(countTo(length));
        Small copy = original;
        for (int i = 0; i < 5; ++i) original.push_back(100 + i);
        EXPECT_EQ(itemsOf(copy), countTo(length));

        for (int i = 0; i < 5; ++i) copy.push_back(200 + i);
        std::vector<int> expectedOriginal = countTo(length);
        std::vector<int> expectedCopy = countTo(length);
        for (int i = 0; i < 5; ++i) {
            expectedOriginal.push_back(100 + i);
            expectedCopy.push_back(200 + i);
        }
        EXPECT_EQ(itemsOf(original), expectedOriginal);
        EXPECT_EQ(itemsOf(copy), expectedCopy);

        // A list given a copy's items by assignment is a copy too.
        Small assigned = listOf({9, 9, 9});
        assigned = original;
        assigned.push_back(300);
        original.push_back(105);
        EXPECT_EQ(assigned.back(), 300);
        EXPECT_EQ(original.back(), 105);
        EXPECT_EQ(assigned[assigned.size() - 2], original[original.size() - 2]);
    }
}

// An emptied list writes its new items into its first chunk again only when
// no copy still holds that chunk.
TEST(GrowingList, AnEmptiedListNeverWritesOverACopy) {
    for (int length = 1; length <= 9; ++length) {
        SCOPED_TRACE(length);
        Small list = listOf(countTo(length));
        const Small copy = list;
        list.clear();
        for (int i = 0; i < 6; ++i) list.push_back(-i);
        EXPECT_EQ(itemsOf(copy), countTo(length));
        EXPECT_EQ(itemsOf(list), (std::vector<int>{0, -1, -2, -3, -4, -5}));

        Small alone = listOf(countTo(length));
        alone.clear();
        alone.push_back(42);
        const Small later = alone;
        alone.clear();  // `later` holds the chunk now
        alone.push_back(43);
        EXPECT_EQ(itemsOf(later), std::vector<int>{42});
        EXPECT_EQ(itemsOf(alone), std::vector<int>{43});
    }
}

TEST(GrowingList, AMovedListTakesItsChunksAndTheOldOneIsEmpty) {
    Small original = listOf(countTo(6));
    Small moved = std::move(original);
    moved.push_back(6);
    EXPECT_EQ(itemsOf(moved), countTo(7));
    EXPECT_TRUE(original.empty());  // NOLINT(bugprone-use-after-move): moved-from lists are empty
    original.push_back(1);
    EXPECT_EQ(itemsOf(original), std::vector<int>{1});
}

// The autosave's writer reads a copy while the day goes on writing into the
// chunk the copy ends in.
TEST(GrowingList, ACopyIsReadOnAnotherThreadWhileTheOriginalGrows) {
    GrowingList<int, 64> original;
    for (int i = 0; i < 1000; ++i) original.push_back(i);
    const GrowingList<int, 64> copy = original;
    long long sum = 0;
    std::thread reader([&] {
        for (int round = 0; round < 200; ++round)
            for (const int item : copy) sum += item;
    });
    for (int i = 1000; i < 50'000; ++i) original.push_back(i);
    reader.join();
    EXPECT_EQ(sum, 200LL * (999 * 1000 / 2));
    EXPECT_EQ(original.size(), 50'000u);
    EXPECT_EQ(original[49'999], 49'999);
}

TEST(StatementLog, ComparesAndReadsAsItsTextAcrossPieces) {
    const std::string text = std::string(StatementLog::kPieceSize - 1, 'a') + "\r\n Taxes: ($500)\r\n";
    const StatementLog log(text);
    EXPECT_EQ(log.size(), text.size());
    EXPECT_EQ(log.text(), text);
    EXPECT_TRUE(log == text);
    EXPECT_FALSE(log == std::string(text.size(), 'a'));
    EXPECT_FALSE(log == text.substr(1));
    int pieces = 0;
    log.forEachPiece([&](std::string_view piece) {
        EXPECT_FALSE(piece.empty());
        ++pieces;
    });
    EXPECT_EQ(pieces, 2);
}
