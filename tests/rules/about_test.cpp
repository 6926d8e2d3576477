/*
 * Checks the About caption and the version line, both the default one and one built from given
 * numbers.
 */
#include "core/about.h"

#include <gtest/gtest.h>

using namespace quarnel;

TEST(About, CaptionAndVersionLine) {
    EXPECT_EQ(aboutCaption(), "About Quarnel");
    EXPECT_EQ(versionLine(), "Version 1.0.0");
    EXPECT_EQ(versionLine({2, 10, 7}), "Version 2.10.7");
}
