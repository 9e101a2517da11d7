// The cut scenes' own pictures and sounds: the paint splat behind the opening's character, the
// three jingles and the characters' voices.
#include "play/animations/CutScenes.h"

#include "engine/audio/Synth.h"

#include <cmath>
#include <numbers>

namespace tarvo::CutScenes {

// Computes a picture and short sounds from formulas alone, loading nothing. The splat is judged
// pixel by pixel from its angle and distance to the centre, and its shape lives in the alpha of an
// all-white image. Both sound functions mix tones into a buffer, level it and name the clip after
// their argument. No state is shared, so the functions can be called in any order.
engine::PixelImage PaintSplat(int side)
{
    side = std::max(side, 1);
    engine::PixelImage image{side, side, std::vector<engine::Color32>(static_cast<std::size_t>(side) * side)};
    const float half = static_cast<float>(side) * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float angle = std::atan2(dy, dx);
            // A blob with eight lobes and a few drops thrown out along them.
            const float edge = 0.62f + 0.12f * std::sin(8.0f * angle) + 0.05f * std::sin(13.0f * angle + 1.0f);
            const float r = std::hypot(dx, dy);
            // atan2 gives -pi..pi and fmod keeps the sign, so a full turn is added first. The
            // remainder is the place within one of eight 45-degree sectors, and a drop sits at the
            // middle of each, 0.82 to 0.94 from the centre.
            const float lobe = std::fmod(angle + std::numbers::pi_v<float> * 2.0f, std::numbers::pi_v<float> / 4.0f);
            const bool drop = std::abs(lobe - std::numbers::pi_v<float> / 8.0f) < 0.06f && std::abs(r - 0.88f) < 0.06f;
            // The rim fades over two pixels at any side: for 256 the factor is 64, so alpha is
            // full 1/64 of the half side inside the edge, which is 2 pixels.
            const float inside = std::clamp((edge - r) * static_cast<float>(side) * 0.25f, 0.0f, 1.0f);
            const float alpha = drop ? 1.0f : inside;
            image.pixels[static_cast<std::size_t>(y) * side + x] = {255, 255, 255,
                                                                    static_cast<std::uint8_t>(alpha * 255.0f)};
        }
    }
    return image;
}

engine::AudioClipPtr Jingle(int cutSceneType)
{
    using namespace engine::synth;
    Buffer buffer(2.4);
    Tone note{.wave = Wave::Square,
              .seconds = 0.16,
              .envelope = {0.005f, 0.05f, 0.6f, 0.08f},
              .gain = 0.25f,
              .duty = 0.3f,
              .lowPassHz = 3200.0f};
    // The one note is shared by reference, so a wave or vibrato set before a call stays for the
    // calls after it.
    const auto play = [&](int midi, double at, double seconds) {
        note.hz = NoteHz(midi);
        note.seconds = seconds;
        buffer.Add(note, at);
    };
    switch (cutSceneType) {
    case 1: // the loss: down by steps, the last note wobbling
        note.wave = Wave::Saw;
        play(67, 0.0, 0.3);
        play(66, 0.35, 0.3);
        play(65, 0.7, 0.3);
        note.vibratoHz = 6.0f;
        note.vibratoDepth = 0.6f;
        play(64, 1.05, 0.9);
        break;
    case 2: // the win: a fanfare ending on a chord
        for (int i = 0; i < 3; ++i) {
            play(72, 0.15 * i, 0.1);
        }
        play(72, 0.5, 0.2);
        play(76, 0.75, 0.2);
        for (const int midi : {72, 76, 79, 84}) {
            play(midi, 1.0, 0.9);
        }
        break;
    default: // the opening: up an arpeggio
        for (int i = 0; i < 4; ++i) {
            play(std::array{60, 64, 67, 72}[static_cast<std::size_t>(i)], 0.14 * i, 0.12);
        }
        play(79, 0.6, 0.5);
        break;
    }
    buffer.Normalize(0.7f);
    return buffer.ToClip("cutscene_jingle_" + std::to_string(cutSceneType));
}

engine::AudioClipPtr Voice(int character)
{
    using namespace engine::synth;
    Buffer buffer(0.4);
    // Each character speaks two semitones above the one before: 0 gives note 64, 7 gives 78.
    const float hz = NoteHz(64 + 2 * character);
    buffer.Add({.wave = Wave::Sine, .hz = hz, .endHz = hz * 1.6f, .seconds = 0.12, .gain = 0.4f}, 0.0);
    buffer.Add({.wave = Wave::Triangle, .hz = hz * 1.6f, .endHz = hz * 1.2f, .seconds = 0.14, .gain = 0.3f}, 0.14);
    buffer.Normalize(0.5f);
    return buffer.ToClip("cutscene_voice_" + std::to_string(character));
}

} // namespace tarvo::CutScenes
