/*
 * Decodes PNG and JPEG files on a few background threads and makes GL textures of them at first
 * use. A texture shares its Decoding with the worker that picks it up, and the once_flag lets one
 * of them do the work while the other waits. The queue holds weak pointers, so a picture dropped
 * before its turn is passed over.
 */
#include "desktop/image_texture.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "engine/log.h"

namespace desktop {
namespace {

constexpr unsigned kMostDecoders = 4;
[[maybe_unused]] constexpr int kSmallestPictureBytes = 256 << 10;

}  // namespace

void Decoding::run() {
    std::call_once(once, [this] {
        Surface file(IMG_Load(path.c_str()));
        // Read before the surface is moved away below; three bytes to a pixel leave no room for
        // alpha.
        is_opaque = file && file->format->BytesPerPixel == 3 && !SDL_HasColorKey(file.get());
        pixels = premultiplied(std::move(file));
        if (pixels) bytes = static_cast<std::size_t>(pixels->pitch) * pixels->h;
    });
}

Decoders::Decoders() {
#ifdef __GLIBC__
    // Pictures get pages of their own, which go back to the system with them. Left to itself the
    // allocator soon serves them from heaps that never shrink.
    mallopt(M_MMAP_THRESHOLD, kSmallestPictureBytes);
#endif
    // Here, since the library's own first-use set-up is not safe among threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // An unknown number of cores, reported as 0, gives 1 thread; 6 cores give 3 and 16 give 4.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostDecoders);
    for (unsigned i = 0; i < count; ++i) {
        m_threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

void Decoders::add(std::weak_ptr<Decoding> decoding) {
    const std::scoped_lock lock(m_mutex);
    m_queue.push_back(std::move(decoding));
    m_has_work.notify_one();
}

void Decoders::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // After a stop request this still returns true while something is queued, so a thread ends
    // once the queue is empty.
    while (m_has_work.wait(lock, stop, [this] { return !m_queue.empty(); })) {
        const std::shared_ptr<Decoding> decoding = m_queue.front().lock();
        m_queue.pop_front();
        lock.unlock();
        if (decoding) decoding->run();
        lock.lock();
    }
}

std::shared_ptr<ImageTexture> ImageTexture::load(const std::string& path, Decoders& decoders) {
    const Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file || !(IMG_isPNG(file.get()) || IMG_isJPG(file.get()))) return nullptr;
    return std::make_shared<ImageTexture>(path, decoders);
}

void ImageTexture::prefetch() {
    if (!std::exchange(m_is_queued, true)) m_decoders.add(m_decoding);
}

engine::Size ImageTexture::pixelSize() { return gl() ? m_gl->size() : engine::Size{}; }

void ImageTexture::setRepeating() {
    m_repeats = true;
    if (m_gl) m_gl->setWrap(GL_REPEAT);
}

const GlTexture* ImageTexture::gl() {
    if (!std::exchange(m_is_taken, true)) {
        m_decoding->run();
        // Moved out of the shared decoding, so the decoded copy is freed as soon as the texture
        // has been made.
        if (const Surface pixels = std::move(m_decoding->pixels)) {
            m_gl.emplace(*pixels);
            if (m_repeats) setRepeating();
        } else {
            engine::logWarning(m_decoding->path, ": this picture is damaged");
        }
    }
    return m_gl ? &*m_gl : nullptr;
}

}  // namespace desktop
