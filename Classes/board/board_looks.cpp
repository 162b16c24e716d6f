/*
 * Loads the looks and sounds of the board and applies a look to a picture. The two load methods
 * find their entries by name in one screen file; the pictures become invisible templates under the
 * board node, kept by side, by type or as shared ones. playLook later gives a template's look to a
 * visible picture, so loading has to come before anything is drawn with them.
 */
#include "board/board_looks.h"

#include "framework/screen_builder.h"

namespace {

constexpr int kDefaultIdleChance = 5;

std::vector<sPictureAnimateBust> loadIdleLooks(const cScreenBuilder& file, const char* list,
                                               engine::Node& board) {
    std::vector<sPictureAnimateBust> looks;
    // An empty list gives no looks, and a piece of that side then has no idle animation. An entry
    // without Procent gets a chance of 5.
    for (const cXmlNode& entry : file.entries(list)) {
        looks.push_back({cScreenBuilder::picture(entry, board).invisible(),
                         entry.get("Procent", kDefaultIdleChance)});
    }
    return looks;
}

}  // namespace

void sBoardLooks::load(const cScreenBuilder& file, engine::Node& board) {
    const auto look = [&](const char* name) { return file.picture(name, board).invisible(); };

    floors = file.templates("Background", board);
    holes = file.templates("BlackHole_Type", board);
    fans = file.templates("Middly_Type", board);
    bonuses = file.templates("Bonus_Type", board);
    option_lines = file.templates("Options_line", board);

    // Assigning the whole struct replaces the idle list too, so loading again does not pile up
    // looks. The named fields have to keep the order in which sSideLooks declares them.
    sides[ePlayerWhite] = {
        .single = look("SingleWhite"),
        .turning = look("ToWhite"),
        .asleep = look("GreenSleep"),
        .dying = look("WhiteDie"),
        .winning = look("WhiteWin"),
        .losing = look("WhiteLoose"),
        .hatching = look("BonusPlusTriRun"),
        .flying_off = look("WhiteWinFly"),
        .mark = look("GreenShlem"),
        .target = look("TurnOptionWhite"),
        .idle = loadIdleLooks(file, "GreenAnimate", board),
    };
    sides[ePlayerBlack] = {
        .single = look("SingleBlack"),
        .turning = look("ToBlack"),
        .asleep = look("BlackSleep"),
        .dying = look("BlackDie"),
        .winning = look("BlackWin"),
        .losing = look("BlackLoose"),
        .hatching = look("BonusPlusTriRunBlack"),
        .flying_off = look("BonusMinusTriRunBlack"),
        .mark = look("BlackShlem"),
        .target = look("TurnOptionBlack"),
        .idle = loadIdleLooks(file, "BlackAnimate", board),
    };

    shadow = look("BackgroundShadow");
    statue = look("FrozenStatue");
    green_line = look("GreenLine");
    king = look("BlackKing");
    star = look("Star");
    egg = look("TurnPreshowOptionBlack");
    bonus_target = look("TurnOptionBonusWhite");
    blast = look("BonusBombWait");
    ball_hit = look("BonusBallBam");
    sleep_dust = look("BonusSleepExplose");
    stone_dust = look("BonusStoneExplose");
    parachute = look("Parashut");
}

void sBoardSounds::load(const cScreenBuilder& file) {
    select = file.sound("SoundMorvaneClick");
    player_move = file.sound("SoundPlayerAttack");
    ai_move = file.sound("SoundAiAttack");
    ai_took_five = file.sound("SoundAi_kill5");
    ai_took_six = file.sound("SoundAi_kill6");
    fan = file.sound("Sound_ventilator_run");
    slide = file.sound("SoundBonus_bridge");
    bomb = file.sound("SoundBonus_bomb");
    ball_hit = file.sound("SoundBonus_ball_touch");
    mix = file.sound("SoundBonus_mix");
    reverse = file.sound("SoundBonus_reverse");
    parachute = file.sound("ClickParashut");
}

void playLook(cPicture& picture, const cPicture& look, float delay) {
    // A caller that wants idle looks has to add them after this call, as setTroopsOnBoard does
    // through setDefAnimate.
    picture.clearPictureAnimateBust();
    picture.setPicture(look);
    picture.showPicture();
    picture.setPlayAnimation(true);
    // With a delay of 0.5 the clock starts at -0.5 and reaches zero half a second later; without a
    // delay it restarts at zero.
    picture.setAnimationTime(-delay);
}
