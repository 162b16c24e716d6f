#include "support/monkey.h"

#include <gtest/gtest.h>

namespace {

class Monkey : public testing::TestWithParam<unsigned> {};

// `monkey SEED` tells what led to a failure.
TEST_P(Monkey, BreaksNothingAndFindsNoDeadEnd) { runMonkey(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0U, 20U));
// Runs that move while the board swings through a turn of the device, some with pieces off the
// screen or with a frame between the taps. They fail if the monkey aims where the cells rest.
INSTANTIATE_TEST_SUITE_P(MovesOnASwingingBoard, Monkey, testing::Values(59U, 30800U));
// Runs that end during a turn of the device. They fail if the last move is made before it is over.
INSTANTIATE_TEST_SUITE_P(EndsDuringATurn, Monkey, testing::Values(30920U, 51057U));

}  // namespace
