// SPDX-License-Identifier: MIT
// The console pieces: remark shape, free-entry cheer, greeting and banner.
#include <gtest/gtest.h>

#include <sstream>

#include "console/free_entry_cheer.h"
#include "console/greeting.h"
#include "console/print_remark.h"
#include "test_support.h"

namespace {

TEST(PrintRemark, StandsOnItsOwnLineAfterAnEmptyOne)
{
    std::ostringstream out;
    print_remark(out, "Now that's a party!");
    EXPECT_EQ(out.str(), "\n" WHITE "Now that's a party!\n");
}

TEST(FreeEntryCheer, ColoursEachCharacterButTheBlank)
{
    std::ostringstream out;
    free_entry_cheer(out);
    EXPECT_EQ(out.str(), expected_cheer);
}

TEST(Banner, IsFiveRowsOfOneWidthThenEightBlanks)
{
    std::istringstream rows{std::string(banner)};
    std::string row;
    ASSERT_TRUE(std::getline(rows, row));
    EXPECT_EQ(row, "") << "the banner must open with a line break";
    std::size_t width = 0;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(std::getline(rows, row));
        if (i == 0)
            width = row.size();
        EXPECT_EQ(row.size(), width) << "row " << i + 1;
        EXPECT_EQ(row.find_first_not_of(" _/\\|(),`<"), std::string::npos) << row;
    }
    ASSERT_TRUE(std::getline(rows, row));
    EXPECT_EQ(row, "        ");
    EXPECT_TRUE(rows.eof()) << "nothing may follow the row of blanks";
}

}  // namespace
