#include "console/format_number.h"
#include <gtest/gtest.h>
TEST(FormatNumber, Placeholder) { EXPECT_EQ(format_number(3800).view(), "3800"); }
