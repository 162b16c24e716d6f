#pragma once

#include <string>

class cXmlNode;

/// A sound cue: background music or an effect. It plays only while its switch is on.
class cMusic {
public:
    /// Reads the element's `Sound` child. Without one it changes nothing and returns false.
    bool loadXML(const cXmlNode& element);

    void Play() const;
    /// Does nothing: music plays on until other music replaces it.
    void Stop() const {}

private:
    std::string m_path;
    bool m_is_music = false;
    bool m_loops = false;
};
