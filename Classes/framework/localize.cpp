/*
 * Loads a dictionary into a list of records for each language slot and looks texts up by id in the
 * current slot. One table of languages decides which elements are read, which slot each fills and
 * which codes are recognised. A lookup finds nothing until the dictionary has been loaded.
 */
#include "framework/localize.h"

#include <algorithm>

#include "framework/profile.h"
#include "framework/xml.h"

namespace {

struct sLanguage {
    int slot;
    const char* element;
    std::string_view code;
};

// Slots 5 and 9 have no entry, so their lists stay empty.
constexpr std::array kLanguages{
    sLanguage{0, "English", "en"}, sLanguage{1, "Italy", "it"},  sLanguage{2, "Spain", "es"},
    sLanguage{3, "Germany", "de"}, sLanguage{4, "France", "fr"}, sLanguage{6, "Rus", "ru"},
    sLanguage{7, "Japan", "ja"},   sLanguage{8, "Chine", "zh"},
};

sGameLangLib readRecord(const cXmlNode& element) {
    sGameLangLib record;
    element.getAtribute(record.id, "Id");
    record.has_position = element.getAtribute(record.position, "Pos");
    record.has_size = element.getAtribute(record.size, "Size");
    element.getAtribute(record.font, "Ttf");
    element.getAtribute(record.text, "Text");
    return record;
}

}  // namespace

int cLocalize::slotOfLanguage(std::string_view code) {
    // The match is exact: "de" gives 3, while "DE" or "de-AT" falls back to English.
    const auto found = std::ranges::find(kLanguages, code, &sLanguage::code);
    return found == kLanguages.end() ? kEnglish : found->slot;
}

bool cLocalize::isLanguage(int slot) {
    return std::ranges::count(kLanguages, slot, &sLanguage::slot) > 0;
}

cLocalize::cLocalize() : m_current(cProfile::getInstance()->Lang) {}

void cLocalize::loadXML() {
    const auto document = cXml::loadXML("xml/dictonary.xml", {"Board"});
    const cXmlNode root = document->requireNode("Board");
    // Emptied first, or a second load would append every record again.
    m_languages = {};
    for (const sLanguage& language : kLanguages) {
        for (const cXmlNode& element : root.requireElem(language.element).children()) {
            m_languages[language.slot].push_back(readRecord(element));
        }
    }
}

// The upper limit is itself allowed: 12 becomes 10, which selects no language.
void cLocalize::setCurLang(int slot) { m_current = std::clamp(slot, 0, kNoLanguage); }

bool cLocalize::getNewString(sGameLangLib& out, int id) const {
    // The constructor takes the profile's value unclamped, so the index is checked here.
    if (m_current < 0 || m_current >= kNoLanguage) return false;
    const std::vector<sGameLangLib>& records = m_languages[m_current];
    const auto found = std::ranges::find(records, id, &sGameLangLib::id);
    if (found == records.end()) return false;
    out = *found;
    return true;
}
