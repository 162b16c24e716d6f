#include "engine/log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A number is written as a number, whatever its type; anything else that is no text does not
// compile.
TEST(Log, JoinsTextsCharactersAndNumbersOfEveryType) {
    const std::string text = "b";
    EXPECT_EQ(engine::concat("a", text, 'c', std::string_view("d")), "abcd");
    EXPECT_EQ(engine::concat(-3, ' ', std::uint8_t{200}, ' ', 40'000'000'000LL, ' ', true),
              "-3 200 40000000000 1");
    EXPECT_EQ(engine::concat(214.382F, ' ', 0.1, ' ', -2.0F, ' ', 1e30), "214.382 0.1 -2 1e+30");
    static_assert(!engine::Joinable<const void*>);
    static_assert(!engine::Joinable<std::string*>);
}

}  // namespace
