/*
 * Replaces disk, sound, graphics and device with state held in memory. A path is looked up in
 * `m_overlay` first and on the real disk when it has no entry there. The methods that change files
 * count the attempt and may refuse it in `mayChange`, announce the new name through
 * `before_create`, then alter the overlay and report through `changed`; setters such as `setSaved`
 * skip all of that. An opened file shares its bytes with the entry it came from, so replacing the
 * entry later does not alter what it reads.
 */
#include "support/fakes.h"

#include <filesystem>
#include <utility>

namespace {

struct FakeTexture : engine::Texture {
    static constexpr float kSide = FakeGraphics::kTexturePixels;

    engine::Size pixelSize() override { return {kSide, kSide}; }
    std::size_t bytes() const override { return static_cast<std::size_t>(kSide * kSide * 4); }
    void setRepeating() override {}
};

struct FakeTextImage : engine::TextImage {
    explicit FakeTextImage(engine::Size size) : extent(size) {}
    engine::Size size() override { return extent; }

    engine::Size extent;
};

struct FakeFont : engine::Font {
    explicit FakeFont(float font_size) : size(font_size) {}
    std::unique_ptr<engine::TextImage> typeset(const std::string& text) override {
        // Counts bytes, not letters: at size 20, "play" is 20 / 2 * 4 = 40 wide, and a two-byte
        // UTF-8 letter counts twice.
        const float width = size / 2 * static_cast<float>(text.size());
        return std::make_unique<FakeTextImage>(engine::Size{width, size * kLineHeight});
    }

    float size;
};

std::string bareName(const std::string& path) { return std::filesystem::path(path).stem(); }

}  // namespace

FakeFiles::FakeFiles() : DiskFiles(MORVANE_ASSET_FOLDER, "memory:/") {}

namespace {

// Shares ownership of the bytes and of the table of failing reads, but `bytes_read` is a plain
// pointer into the FakeFiles, which must therefore outlive reads of this file.
struct FakeOpenFile : engine::OpenFile {
    FakeOpenFile(std::shared_ptr<const std::string> bytes, std::string path,
                 std::shared_ptr<const std::map<std::string, std::uintmax_t>> failing,
                 std::uintmax_t* read)
        : content(std::move(bytes)),
          opened_at(std::move(path)),
          failing_reads(std::move(failing)),
          bytes_read(read) {}

    std::uintmax_t size() const override { return content->size(); }
    std::optional<std::string> readAt(std::uintmax_t offset, std::size_t most) const override {
        // An offset past the end gives an empty string, not a failure. With 10 bytes, a read of 5
        // at offset 8 gives 2.
        const std::uintmax_t from = std::min<std::uintmax_t>(offset, content->size());
        const std::uintmax_t given = std::min<std::uintmax_t>(most, content->size() - from);
        // Looked up at the read, not at the opening, so `failReadsFrom` reaches files already
        // open. With failure from 6, reading 6 bytes at 0 succeeds, as 0 + 6 is not beyond 6,
        // while reading 7 gives none and adds nothing to `bytes_read`.
        const auto failing = failing_reads->find(opened_at);
        if (failing != failing_reads->end() &&
            (offset >= failing->second || from + given > failing->second)) {
            return std::nullopt;
        }
        *bytes_read += given;
        return content->substr(from, given);
    }

    // Compares where the bytes are held, not what they say: two files written separately with
    // equal text are different files.
    bool isSameFileAs(const engine::OpenFile& other) const override {
        const auto* const fake = dynamic_cast<const FakeOpenFile*>(&other);
        return fake && fake->content == content;
    }

    std::shared_ptr<const std::string> content;
    std::string opened_at;
    std::shared_ptr<const std::map<std::string, std::uintmax_t>> failing_reads;
    std::uintmax_t* bytes_read;
};

FakeFiles::sEntry entryOf(std::optional<std::string> content) {
    // The default entry is Missing, which hides a shipped file at the same path instead of letting
    // it show through.
    if (!content) return {};
    return {engine::eFileState::File, std::make_shared<const std::string>(std::move(*content))};
}

/// None when the file cannot be read whole.
std::shared_ptr<const std::string> contentOf(const engine::OpenFile& file) {
    std::string content;
    const bool is_read = engine::readPieces(file, [&](std::string_view piece) {
        content += piece;
        return true;
    });
    return is_read ? std::make_shared<const std::string>(std::move(content)) : nullptr;
}

}  // namespace

engine::Opened FakeFiles::open(const std::string& path, engine::eLinks links) const {
    engine::Opened opened = openAt(path, path, links);
    // The flag keeps openings made by the hook from calling it again without end. The hook also
    // runs when nothing was found at the path.
    if (after_open && !m_is_after_open && path.starts_with(writableFolder())) {
        m_is_after_open = true;
        after_open(path);
        m_is_after_open = false;
    }
    return opened;
}

// Follows a link by calling itself with the target as `entry`, while `path` stays the name first
// asked for, since failing reads are listed by that name.
engine::Opened FakeFiles::openAt(const std::string& entry, const std::string& path,
                                 engine::eLinks links) const {
    const auto found = m_overlay.find(entry);
    if (found == m_overlay.end()) return DiskFiles::open(entry, links);
    if (!found->second.link_to.empty()) {
        if (links == engine::eLinks::None) return {engine::eFileState::NotAFile};
        return openAt(found->second.link_to, path, links);
    }
    if (found->second.state != engine::eFileState::File) return {found->second.state};
    return {engine::eFileState::File, std::make_unique<FakeOpenFile>(found->second.content, path,
                                                                     m_failing_reads, &bytes_read)};
}

// Links are not followed, so a link takes up its own name wherever it leads. An unreadable file
// takes it up too, while a Missing entry leaves it free.
bool FakeFiles::stands(const std::string& path) const {
    return openAt(path, path, engine::eLinks::None).state != engine::eFileState::Missing;
}

void FakeFiles::aboutToCreate(const std::string& path) {
    if (before_create) before_create(path);
}

// Uses up a number even when it refuses, so call it once per attempt. With `killed_at` 2, changes
// 0 and 1 pass and all from 2 on fail; with `failing_change` 1, the second fails and the third
// passes again.
bool FakeFiles::mayChange() {
    const long change = changes++;
    return writable && change != failing_change && (killed_at < 0 || change < killed_at);
}

bool FakeFiles::write(const std::string& path, std::string_view content) {
    ++writes;
    if (!mayChange()) return false;
    aboutToCreate(path);
    // Replaces the whole entry, so writing to a link puts a file in its place and leaves the
    // target alone.
    m_overlay[path] = {engine::eFileState::File, std::make_shared<const std::string>(content)};
    changed();
    return true;
}

// The second name holds the very content of the opened file, as a hard link does. A shipped file
// lies on another disk, where no second name can be given.
bool FakeFiles::addName(const engine::OpenFile& file, const std::string& /*path*/,
                        const std::string& to) {
    const auto* const fake = dynamic_cast<const FakeOpenFile*>(&file);
    // `mayChange` comes last, so an attempt turned down for one of the other reasons uses up no
    // number.
    if (!fake || refuses_names || stands(to) || !mayChange()) return false;
    aboutToCreate(to);
    // The hook may have put something at the name since the first check.
    if (stands(to)) return false;
    m_overlay[to] = {engine::eFileState::File, fake->content};
    changed();
    return true;
}

bool FakeFiles::writeCopy(const engine::OpenFile& file, const std::string& to) {
    ++writes;
    if (!mayChange()) return false;
    // Read before the hook runs, so the copy holds what the file gave until then. A read failure
    // ends the attempt here, with its number already used.
    std::shared_ptr<const std::string> copy = contentOf(file);
    if (!copy) return false;
    aboutToCreate(to);
    if (stands(to)) return false;
    m_overlay[to] = {engine::eFileState::File, std::move(copy)};
    changed();
    return true;
}

bool FakeFiles::moveAside(const std::string& from, const std::string& to) {
    // Looks in the overlay alone, so a shipped file with nothing laid over it cannot be moved. The
    // iterator stays valid if the hook adds files, as inserting into a `std::map` moves no entry.
    const auto found = m_overlay.find(from);
    if (found == m_overlay.end() || found->second.state == engine::eFileState::Missing ||
        stands(to) || !mayChange()) {
        return false;
    }
    aboutToCreate(to);
    if (stands(to)) return false;
    // Leaves a Missing entry at the old name; were it erased, a file on disk at that path would
    // show through again. A link is moved as a link.
    m_overlay[to] = std::exchange(found->second, {});
    changed();
    return true;
}

void FakeFiles::failReadsFrom(const std::string& name, std::uintmax_t offset) {
    (*m_failing_reads)[writableFolder() + name] = offset;
}

void FakeFiles::setAsset(const std::string& name, std::optional<std::string> content) {
    m_overlay[assetFolder() + "hd/" + name] = entryOf(std::move(content));
}

std::optional<std::string> FakeFiles::asset(const std::string& name) const {
    const engine::FileContent file = read(assetFolder() + "hd/" + name, UINTMAX_MAX);
    return file.state == engine::eFileState::File ? std::optional(file.content) : std::nullopt;
}

void FakeFiles::setSaved(const std::string& name, std::optional<std::string> content) {
    m_overlay[writableFolder() + name] = entryOf(std::move(content));
}

std::optional<std::string> FakeFiles::saved(const std::string& name) const {
    const engine::FileContent file =
        read(writableFolder() + name, UINTMAX_MAX, engine::eLinks::None);
    return file.state == engine::eFileState::File ? std::optional(file.content) : std::nullopt;
}

void FakeFiles::plantLink(const std::string& name, const std::string& target) {
    // `openAt` tests `link_to` before the state, so this state does not stop the link from being
    // followed.
    m_overlay[writableFolder() + name] = {engine::eFileState::NotAFile, nullptr,
                                          writableFolder() + target};
}

void FakeFiles::plantLinkOut(const std::string& name) {
    // With `link_to` empty there is nothing to follow, so opening gives NotAFile whichever links
    // are allowed.
    m_overlay[writableFolder() + name] = {engine::eFileState::NotAFile, nullptr};
}

bool FakeFiles::isLinkOut(const std::string& name) const {
    const auto found = m_overlay.find(writableFolder() + name);
    return found != m_overlay.end() && found->second.state == engine::eFileState::NotAFile;
}

void FakeFiles::makeUnreadable(const std::string& name) {
    // Changes the state alone, making an entry if there is none. The name still counts as taken in
    // `stands`, and a later write makes it readable again.
    m_overlay[writableFolder() + name].state = engine::eFileState::Unreadable;
}

void FakeAudio::playMusic(const std::string& path, bool /*loop*/) {
    music = bareName(path);
    // A pause does not carry over to the next piece.
    music_paused = false;
}

void FakeAudio::playEffect(const std::string& path, bool /*loop*/) {
    effects.push_back(bareName(path));
}

std::optional<std::string> FakeDevice::environment(const char* name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<engine::Texture> FakeGraphics::loadTexture(const std::string& path) {
    // Counts the attempt even when the file does not exist and null is returned.
    ++textures_loaded;
    return m_files.exists(path) ? std::make_shared<FakeTexture>() : nullptr;
}

std::shared_ptr<engine::Font> FakeGraphics::loadFont(const std::string& path, float size) {
    return m_files.exists(path) ? std::make_shared<FakeFont>(size) : nullptr;
}
