#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/basics.h"
#include "framework/music.h"

namespace engine {
class Node;
}
class cPicture;
class cScreenBuilder;
class cText;

/// What pops up and floats away when the player scores: the points, and praise for a long run.
class cFloatingPoints {
public:
    static constexpr int kPointsPerLabel = 10;

    void load(const cScreenBuilder& file, engine::Node& board);

    /// Shows nothing while all the labels are in use.
    void addLabel(Vec2 place);
    /// Praises a move that turned `count` pieces, if they are enough.
    void addPointsVoice(int count);
    void update(float dt);

private:
    struct sPointCell {
        cText* label = nullptr;
        bool active = false;
        Vec2 pos;
        float time = 0;
    };
    struct sPraise {
        cPicture* picture;
        cMusic sound;
    };
    struct sPointVoice {
        const sPraise* praise;
        Vec2 pos;
        float time;
        bool shown = false;
    };

    void GeneratePoints(engine::Node& board);
    void MovePoints(float dt);
    void MovePointsVoice(float dt);

    std::array<sPointCell, 30> m_point_cells;
    std::vector<sPraise> m_praises;
    std::optional<sPointVoice> m_point_voice;
};
