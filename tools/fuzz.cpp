// A libFuzzer target for one of the functions of support/bad_files.h, named by MORVANE_FUZZED.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <pugixml.hpp>
#include <random>
#include <sstream>

#include "engine/log.h"
#include "support/bad_files.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace {

constexpr std::array kValues{"",
                             "-1",
                             "0",
                             "1",
                             "2",
                             "3",
                             "4",
                             "7",
                             "9",
                             "39",
                             "40",
                             "80",
                             "119",
                             "120",
                             "x",
                             "nan",
                             "1e30",
                             "2147483647",
                             "-2147483648",
                             "true",
                             "nan inf",
                             "-1e30 1e30",
                             "99999999999999999999"};

template <class Range>
auto anyOf(const Range& range, std::mt19937& random) {
    const auto count = std::distance(range.begin(), range.end());
    return count == 0 ? std::iter_value_t<decltype(range.begin())>{}
                      : *std::next(range.begin(), static_cast<long>(random() % count));
}

// Every step down is an even choice, so a short section is hit as often as a long list.
pugi::xml_node anyElement(pugi::xml_node node, std::mt19937& random) {
    do {
        node = anyOf(node.children(), random);
    } while (node.first_child() && random() % 8 != 0);
    return node;
}

void changeElement(pugi::xml_node element, std::mt19937& random) {
    pugi::xml_attribute attribute = anyOf(element.attributes(), random);
    switch (random() % 8) {
        case 0: element.parent().remove_child(element); break;
        case 1: element.remove_attribute(attribute); break;
        case 2: element = element.parent().append_copy(element); [[fallthrough]];
        case 3:
        case 4:
            element.attribute("Pos").set_value(
                engine::concat(random() % 9, ' ', random() % 7).c_str());
            break;
        default: attribute.set_value(anyOf(kValues, random));
    }
}

}  // namespace

// Nearly every change of bytes is turned away by the parser, so most changes are made to the tree.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t capacity, unsigned seed) {
    std::mt19937 random(seed);
    pugi::xml_document document;
    if (random() % 8 == 0 || !document.load_buffer(data, size)) {
        return LLVMFuzzerMutate(data, size, capacity);
    }
    for (auto changes = 1 + random() % 6; changes > 0; --changes) {
        changeElement(anyElement(document.document_element(), random), random);
    }
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
    const std::string text = stream.str();
    size = std::min(text.size(), capacity);
    std::memcpy(data, text.data(), size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MORVANE_FUZZED(std::string(data, data + size));
    return 0;
}
