// SPDX-License-Identifier: MIT
// The free-entry cheer: each character in its own style.
#include <gtest/gtest.h>

#include <sstream>

#include "console/free_entry_cheer.h"
#include "test_support.h"

namespace {

TEST(FreeEntryCheer, ColoursEachCharacterButTheBlank)
{
    std::ostringstream out;
    free_entry_cheer(out);
    EXPECT_EQ(out.str(), std::string(RED "F" BLUE "R" YELLOW "E" CYAN "E") +
                             " " GREEN "B" RED "E" YELLOW "E" CYAN "R" YELLOW "!" RED "!" CYAN
                             "!\n");
}

}  // namespace
