#pragma once

#include <pugixml.hpp>
#include <sstream>
#include <string>

/// The XML text with a change laid over it: `change` is given the root element.
template <class Change>
std::string editedXml(const std::string& text, Change change) {
    pugi::xml_document document;
    document.load_string(text.c_str());
    change(document.document_element());
    std::ostringstream result;
    document.save(result);
    return result.str();
}
