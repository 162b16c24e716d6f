#include "support/monkey.h"

#include <gtest/gtest.h>

namespace {

class Monkey : public testing::TestWithParam<unsigned> {};

// `monkey SEED` tells what led to a failure.
TEST_P(Monkey, BreaksNothingAndFindsNoDeadEnd) { runMonkey(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0U, 20U));

}  // namespace
