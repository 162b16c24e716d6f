#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/gl_texture.h"
#include "engine/graphics.h"

namespace desktop {

/// The decoding of one image file, done by whichever thread gets to it first.
struct Decoding {
    explicit Decoding(std::string file) : path(std::move(file)) {}

    /// Returns once the work is done.
    void run();

    const std::string path;
    std::once_flag once;
    Surface pixels;
    bool is_opaque = false;
    std::atomic<std::size_t> bytes = 0;
};

/// Threads that decode images ahead of their first use.
class Decoders {
public:
    Decoders();

    void add(std::weak_ptr<Decoding> decoding);

private:
    void work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_has_work;
    std::deque<std::weak_ptr<Decoding>> m_queue;
    std::vector<std::jthread> m_threads;
};

/// An image file, which goes to the GL context when it is first drawn.
class ImageTexture : public engine::Texture {
public:
    /// Null for a file that is no PNG or JPEG.
    static std::shared_ptr<ImageTexture> load(const std::string& path, Decoders& decoders);

    ImageTexture(const std::string& path, Decoders& decoders)
        : m_decoders(decoders), m_decoding(std::make_shared<Decoding>(path)) {}

    void prefetch() override;
    engine::Size pixelSize() override;
    std::size_t bytes() const override { return m_decoding->bytes; }
    void setRepeating() override;

    /// Null when the file turned out to be damaged.
    const GlTexture* gl();
    /// Known once `gl()` has been called.
    bool isOpaque() const { return m_decoding->is_opaque; }

private:
    Decoders& m_decoders;
    std::shared_ptr<Decoding> m_decoding;
    bool m_is_queued = false;
    std::optional<GlTexture> m_gl;
    bool m_is_taken = false;
    bool m_repeats = false;
};

}  // namespace desktop
