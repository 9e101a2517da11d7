// Building the cut-scene scene: a camera and canvas of its own, and for each cut scene its
// container, backdrop, characters, title, player, timeline and track muter.
#include "play/animations/CutScenes.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Tween.h"
#include "play/CameraSizeHandle.h"
#include "play/animations/GradientBackground.h"
#include "play/animations/OpeningAnimation.h"
#include "play/animations/RawImageTileScroller.h"
#include "play/animations/RuntimeMuter.h"
#include "play/art/ArtLibrary.h"

#include <cmath>
#include <numbers>
#include <string>

namespace tarvo {

namespace {

// Builds the object tree of three cut scenes without starting their timelines. Build makes the
// camera, canvas and stage, then BuildCutScene runs once per index; its helpers fill a
// CutSceneParts record, which MakeTimeline reads to bind tracks, so the timeline has to come after
// them. Motion lives in pose functions that work from a progress of 0..1 alone, so a moment can be
// shown without those before it. These functions hold references to scene components, which must
// outlive them.
constexpr int kCharacterPixels = 256;
constexpr float kPi = std::numbers::pi_v<float>;

// What sets one cut scene apart from the others. The table below is read by cut-scene index, so
// its order has to follow the values of OPENING, LOSE and WIN. The name becomes the container
// object's name.
struct Look {
    const char* name;
    const char* title;
    engine::Color top;
    engine::Color bottom;
    engine::Color titleColor;
};

// Opening, losing, winning.
constexpr std::array<Look, 3> kLooks{{
    {"OpeningCutScene", "Let's go!", {0.45f, 0.75f, 1.0f, 1.0f}, {0.95f, 0.98f, 1.0f, 1.0f}, {1.0f, 0.85f, 0.1f, 1.0f}},
    {"LoseCutScene", "Oh no!", {0.12f, 0.08f, 0.25f, 1.0f}, {0.35f, 0.3f, 0.5f, 1.0f}, {0.8f, 0.85f, 1.0f, 1.0f}},
    {"WinCutScene", "You did it!", {1.0f, 0.55f, 0.1f, 1.0f}, {1.0f, 0.92f, 0.45f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
}};

// Adds a child object with a rectangle and nothing to draw yet. Size and place are in stage units,
// not screen pixels, because CutSceneStage scales the whole stage at once.
engine::RectTransform& Rect(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                            engine::Vec2 size, engine::Vec2 at = {})
{
    auto& rect = scene.CreateObject(name, &parent).AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    return rect;
}

// Puts every drawn part into the one render group the cut-scene camera is set to show; a part
// added without this would miss that camera. Orders in use: 0 gradient, 1 tiles, 2 splat, 3
// characters, 4 confetti, 5 title, 9 cover.
template <class T> T& Drawn(engine::GameObject& object, int order)
{
    auto& drawn = object.AddComponent<T>();
    drawn.SetRenderGroups(CutScenes::kRenderGroup);
    drawn.SetSortingLayer(engine::SortingLayer::Bonus);
    drawn.SetSortingOrder(order);
    return drawn;
}

float Smooth(float t)
{
    // The clamp lets callers pass times before the start or after the end, which hold at 0 and 1.
    // Without it the cubic runs away: 2 would give -4.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A drop from above with two bounces, ending at rest at 0 by progress 1.
float Drop(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    if (t < 0.55f) {
        // Speeds up like a real fall and reaches 0 at progress 0.55.
        const float fall = t / 0.55f;
        return 1.0f - fall * fall;
    }
    const float bounce = (t - 0.55f) / 0.45f;
    // The sine runs one full period and its absolute value makes two arches, while the last factor
    // lowers them: about 0.135 in the middle of the first and 0.045 in the second.
    return 0.18f * std::abs(std::sin(bounce * 2.0f * kPi)) * (1.0f - bounce);
}

// How a character moves in each cut scene: its position, scale and turn for a progress 0..1 of the
// cut scene, and which of its faces it shows.
void PoseCharacter(int cutScene, float t, engine::RectTransform& rect, engine::Image& image,
                   const std::array<std::shared_ptr<engine::Texture>, 3>& faces)
{
    // The poses are timed in seconds, so changing kDuration moves the end of the cut scene but not
    // the moments below. Each branch sets place, turn, scale, face and colour anew, leaving
    // nothing over from an earlier frame.
    const float seconds = t * static_cast<float>(CutScenes::kDuration);
    switch (cutScene) {
    case LOSE: {
        // Worried, it sinks and tips over.
        const float sink = Smooth(seconds / 3.5f);
        // From 40 down to -180 in 3.5 seconds, then held there for the last second.
        rect.anchoredPosition = {0.0f, 40.0f - 220.0f * sink};
        // The tremble of up to 4 degrees dies away as the sinking ends, leaving a steady tilt of
        // -25.
        rect.rotationDegrees = -25.0f * sink + 4.0f * std::sin(seconds * 9.0f) * (1.0f - sink);
        rect.scale = {1.0f, 1.0f - 0.15f * sink};
        image.SetTexture(faces[2]);
        image.SetColor({1.0f, 1.0f, 1.0f, 1.0f - 0.5f * sink});
        break;
    }
    case WIN: {
        // Happy, it jumps for joy and spins at the top of its last jump.
        const float jump = std::abs(std::sin(seconds * kPi * 1.2f));
        rect.anchoredPosition = {0.0f, -110.0f + 170.0f * jump};
        // The turn runs from 2.6 to 3.4 seconds and is a full 360 degrees, so holding its end
        // looks the same as standing upright.
        const float spin = Smooth((seconds - 2.6f) / 0.8f);
        rect.rotationDegrees = 360.0f * spin;
        // Widest and flattest on the ground, 1.1 by 0.9, and back to true proportions at the top
        // of the hop.
        rect.scale = {1.0f + 0.1f * (1.0f - jump), 1.0f - 0.1f * (1.0f - jump)};
        image.SetTexture(faces[1]);
        image.SetColor({});
        break;
    }
    default: {
        // It drops in, squashes on landing, then beams and wiggles.
        const float fall = Drop(seconds / 1.4f);
        rect.anchoredPosition = {0.0f, -20.0f + 520.0f * fall};
        // Half a sine over 0.7 to 1.1 seconds, so the squash starts and ends at nothing and peaks
        // at 0.9.
        const float squash = seconds > 0.7f && seconds < 1.1f ? std::sin((seconds - 0.7f) / 0.4f * kPi) : 0.0f;
        rect.scale = {1.0f + 0.2f * squash, 1.0f - 0.2f * squash};
        // The wiggle waits until the bounces end at 1.4 seconds, and its sine starts from 0 there,
        // so the turn does not jerk.
        rect.rotationDegrees = seconds > 1.4f ? 8.0f * std::sin((seconds - 1.4f) * 6.0f) : 0.0f;
        image.SetTexture(seconds > 1.2f ? faces[1] : faces[0]);
        image.SetColor({});
        break;
    }
    }
}

// Pointers to what the builders made, handed on to MakeTimeline; they own nothing. The container
// must be set before the helpers run. Confetti stays null outside the win, and slot k of both
// arrays belongs to character k.
struct CutSceneParts {
    engine::GameObject* container = nullptr;
    engine::Animator* backdrop = nullptr;
    engine::GameObject* title = nullptr;
    engine::GameObject* confetti = nullptr;
    engine::AudioSource* music = nullptr;
    std::array<engine::Animator*, 8> moves{};
    std::array<engine::AudioSource*, 8> voices{};
};

// Lays the gradient and the tiles, then gives the container an animator that moves the splat in
// the opening and the tiles' opacity in the other two. The state's name must match the clip made
// in MakeTimeline.
void BuildBackdrop(engine::Scene& scene, int index, CutSceneParts& parts, OpeningAnimation& player)
{
    engine::GameObject& container = *parts.container;
    engine::RectTransform& sky = Rect(scene, "Backdrop", container, {CutScenes::kStageWidth, CutScenes::kStageHeight});
    Drawn<engine::Image>(sky.GetGameObject(), 0);
    auto& gradient = sky.GetGameObject().AddComponent<GradientBackground>();
    // Set right after the component is added, because its Start bakes both colours into a texture
    // and later changes would not show.
    gradient.topColor = kLooks[index].top;
    gradient.bottomColor = kLooks[index].bottom;

    engine::RectTransform& tiles = Rect(scene, "Tiles", container, {CutScenes::kStageWidth, CutScenes::kStageHeight});
    auto& tiled = Drawn<engine::RawImage>(tiles.GetGameObject(), 1);
    tiled.SetTexture(ArtLibrary::Instance().Texture(ArtId::Background, index, 128));
    // The same opacity the loss and win poses begin from, so their first frame makes no jump; the
    // opening keeps it throughout.
    tiled.SetColor({1.0f, 1.0f, 1.0f, 0.18f});
    auto& scroller = tiles.GetGameObject().AddComponent<RawImageTileScroller>();
    // One tile per 128 stage units: 10 across and 5.625 down.
    scroller.repeatCount = {CutScenes::kStageWidth / 128.0f, CutScenes::kStageHeight / 128.0f};
    scroller.scroll = index == LOSE ? engine::Vec2{0.0f, -0.25f} : engine::Vec2{0.2f, 0.08f};

    parts.backdrop = &container.AddComponent<engine::Animator>();
    if (index == OPENING) {
        // The pose below captures this reference, which binds to the component itself and not to
        // the local name, so it stays good after this function returns.
        engine::RectTransform& splat = Rect(scene, "Splat", container, {560.0f, 560.0f}, {0.0f, -20.0f});
        auto& picture = Drawn<engine::Image>(splat.GetGameObject(), 2);
        picture.SetTexture(engine::Texture::FromImage(CutScenes::PaintSplat(256)));
        player.SplatSprite = &picture;
        // The splat bursts out when the character lands.
        parts.backdrop->AddState("Backdrop",
                                 {.seconds = static_cast<float>(CutScenes::kDuration), .pose = [&splat](float t) {
                                      const float seconds = t * static_cast<float>(CutScenes::kDuration);
                                      // Zero until 0.75 seconds, which keeps the splat unseen,
                                      // then full at 1.1. After that only the width pulses, by 3
                                      // percent.
                                      const float grow = Smooth((seconds - 0.75f) / 0.35f);
                                      splat.scale = {grow * (1.0f + 0.03f * std::sin(seconds * 5.0f)), grow};
                                  }});
    } else {
        // The sky darkens as the loss sinks in, or flashes with the win.
        parts.backdrop->AddState(
            "Backdrop", {.seconds = static_cast<float>(CutScenes::kDuration), .pose = [&tiled, index](float t) {
                             const float seconds = t * static_cast<float>(CutScenes::kDuration);
                             // The loss climbs from 0.18 to 0.38 in three seconds and stays; the
                             // win swings between 0.18 and 0.30, peaking about once a second.
                             const float alpha = index == LOSE ? 0.18f + 0.2f * Smooth(seconds / 3.0f)
                                                               : 0.18f + 0.12f * std::abs(std::sin(seconds * 3.0f));
                             tiled.SetColor({1.0f, 1.0f, 1.0f, alpha});
                         }});
    }
}

// Makes all eight characters at the same spot and in the same drawing order. Nothing here picks
// one of them; they are handed to the player as a list.
void BuildCharacters(engine::Scene& scene, int index, CutSceneParts& parts, OpeningAnimation& player)
{
    for (int k = 0; k < 8; ++k) {
        engine::RectTransform& rect = Rect(scene, OpeningAnimation::kCharacterGroups[static_cast<std::size_t>(k)],
                                           *parts.container, {260.0f, 260.0f});
        auto& image = Drawn<engine::Image>(rect.GetGameObject(), 3);
        // CharacterArt has to yield a value for each k from 0 to 7, since the result is
        // dereferenced.
        const ArtId art = *CharacterArt(k);
        ArtLibrary& library = ArtLibrary::Instance();
        // PoseCharacter picks faces by position: 0 normal, 1 happy, 2 worried. The pose keeps its
        // own copy of the array, whose shared pointers hold the textures alive.
        const std::array<std::shared_ptr<engine::Texture>, 3> faces{
            library.Texture(art, kFrameNormal, kCharacterPixels), library.Texture(art, kFrameHappy, kCharacterPixels),
            library.Texture(art, kFrameWorried, kCharacterPixels)};
        image.SetTexture(faces[0]);
        auto& animator = rect.GetGameObject().AddComponent<engine::Animator>();
        animator.AddState(
            "Moves", {.seconds = static_cast<float>(CutScenes::kDuration),
                      .pose = [index, &rect, &image, faces](float t) { PoseCharacter(index, t, rect, image, faces); }});
        // The slot has to match kCharacterGroups, since MakeTimeline pairs group names, moves and
        // voices by the same index.
        parts.moves[static_cast<std::size_t>(k)] = &animator;
        parts.voices[static_cast<std::size_t>(k)] = &rect.GetGameObject().AddComponent<engine::AudioSource>();
        player.TarvoOutArray[static_cast<std::size_t>(k)] = &rect.GetGameObject();
    }
}

// Makes the title and, for the win only, the confetti. Both are switched off here and left to
// their timeline tracks.
void BuildSigns(engine::Scene& scene, int index, CutSceneParts& parts)
{
    engine::RectTransform& title = Rect(scene, "Title", *parts.container, {900.0f, 150.0f}, {0.0f, 230.0f});
    auto& label = Drawn<engine::Label>(title.GetGameObject(), 5);
    label.SetText(kLooks[index].title);
    label.SetColor(kLooks[index].titleColor);
    label.SetBold(true);
    label.SetAlignment(engine::TextAlign::Center);
    label.SetShadowOffset(5.0f);
    title.GetGameObject().SetActive(false);
    parts.title = &title.GetGameObject();

    if (index == WIN) {
        engine::RectTransform& confetti =
            Rect(scene, "Confetti", *parts.container, {CutScenes::kStageWidth, CutScenes::kStageHeight});
        // One white pixel serves all forty bits; each bit's own colour tints it.
        const auto white = engine::Texture::FromPixels(1, 1, std::vector<engine::Color32>{{255, 255, 255, 255}});
        for (int i = 0; i < 40; ++i) {
            // Spreads the bits over the width without chance, so each run looks alike. Bit 7 gives
            // 1477, which wraps to 197 and lands at -443. As 211 and 1280 share no factor, no two
            // bits share a column.
            const float x =
                std::fmod(static_cast<float>(i) * 211.0f, CutScenes::kStageWidth) - CutScenes::kStageWidth / 2.0f;
            engine::RectTransform& bit = Rect(scene, "Bit", confetti.GetGameObject(), {14.0f, 22.0f}, {x, 0.0f});
            auto& picture = Drawn<engine::Image>(bit.GetGameObject(), 4);
            picture.SetTexture(white);
            picture.SetColor(OpeningAnimation::CharacterColor(static_cast<TarvoType>(i % 7)));
            auto& fall = bit.GetGameObject().AddComponent<engine::Animator>();
            // Five speeds from 0.6 to 1.0, so a fall takes between 3.33 and 2 seconds and the bits
            // drift out of step.
            const float speed = 0.6f + 0.1f * static_cast<float>(i % 5);
            fall.AddState("Fall",
                          {.seconds = 2.0f / speed, .loop = true, .pose = [&bit, x, i](float t) {
                               // The sway and the turn complete whole rounds in a loop, so only
                               // the height jumps when it restarts, from the stage's bottom edge
                               // to its top.
                               bit.anchoredPosition = {x + 30.0f * std::sin(t * 2.0f * kPi + static_cast<float>(i)),
                                                       CutScenes::kStageHeight / 2.0f - t * CutScenes::kStageHeight};
                               bit.rotationDegrees = 360.0f * t * (i % 2 == 0 ? 1.0f : -1.0f);
                           }});
            // A different last argument for each bit, 0.11 for bit 3 for example, keeps them from
            // falling as one row.
            fall.Play("Fall", 0, std::fmod(static_cast<float>(i) * 0.37f, 1.0f));
        }
        confetti.GetGameObject().SetActive(false);
        parts.confetti = &confetti.GetGameObject();
    }
}

// Times are in seconds. Animation clips give a state, audio clips a sound, and the title's and
// confetti's clips neither.
engine::TimelineClip Clip(double start, double duration, std::string state = {}, engine::AudioClipPtr sound = {})
{
    engine::TimelineClip clip;
    clip.start = start;
    clip.duration = duration;
    clip.state = std::move(state);
    clip.sound = std::move(sound);
    return clip;
}

// Root tracks "Backdrop", "Music", "Title" (and the win's "Confetti"), then one group per
// character with its moves and its voice.
std::shared_ptr<engine::TimelineAsset> MakeTimeline(int index, const CutSceneParts& parts,
                                                    engine::PlayableDirector& director)
{
    // The director is given each track's address together with what it drives, so a track must
    // stay where it is once bound, even while more are added.
    auto timeline = std::make_shared<engine::TimelineAsset>();
    const double end = CutScenes::kDuration;
    engine::TrackAsset& backdrop = timeline->AddTrack("Backdrop", engine::TrackKind::Animation);
    backdrop.clips.push_back(Clip(0.0, end, "Backdrop"));
    director.SetGenericBinding(&backdrop, {.component = parts.backdrop});
    engine::TrackAsset& music = timeline->AddTrack("Music", engine::TrackKind::Audio);
    // The length equals the buffer that Jingle fills; change the two together.
    music.clips.push_back(Clip(0.0, 2.4, {}, CutScenes::Jingle(index)));
    director.SetGenericBinding(&music, {.component = parts.music});
    engine::TrackAsset& title = timeline->AddTrack("Title", engine::TrackKind::Activation);
    // The opening's title waits until the character has nearly stopped bouncing. Its clip then
    // lasts 4.5 - 1.3 = 3.2 seconds, ending with the cut scene.
    const double titleAt = index == OPENING ? 1.3 : 0.8;
    title.clips.push_back(Clip(titleAt, end - titleAt));
    director.SetGenericBinding(&title, {.object = parts.title});
    if (parts.confetti) {
        engine::TrackAsset& confetti = timeline->AddTrack("Confetti", engine::TrackKind::Control);
        confetti.clips.push_back(Clip(0.9, end - 0.9));
        director.SetGenericBinding(&confetti, {.object = parts.confetti});
    }
    for (std::size_t k = 0; k < 8; ++k) {
        const std::string name = OpeningAnimation::kCharacterGroups[k];
        engine::TrackAsset& group = timeline->AddTrack(name, engine::TrackKind::Group);
        engine::TrackAsset& moves = group.AddChild(name + "Moves", engine::TrackKind::Animation);
        moves.clips.push_back(Clip(0.0, end, "Moves"));
        director.SetGenericBinding(&moves, {.object = &parts.moves[k]->GetGameObject()});
        engine::TrackAsset& voice = group.AddChild(name + "Voice", engine::TrackKind::Audio);
        // In the opening the voices come just after the landing at 0.77 seconds. All eight clips
        // start at the same moment, each as long as the buffer Voice fills.
        voice.clips.push_back(Clip(index == OPENING ? 0.8 : 0.4, 0.4, {}, CutScenes::Voice(static_cast<int>(k))));
        director.SetGenericBinding(&voice, {.component = parts.voices[k]});
    }
    return timeline;
}

// Makes one cut scene under the stage. The player is wired to its container, director, muter and
// sound source before the helpers run, as they add the splat and characters to it.
void BuildCutScene(engine::Scene& scene, engine::GameObject& stage, int index)
{
    CutSceneParts parts;
    engine::RectTransform& container =
        Rect(scene, kLooks[index].name, stage, {CutScenes::kStageWidth, CutScenes::kStageHeight});
    parts.container = &container.GetGameObject();
    // The player's components first: their start comes before anything it plays.
    auto& player = parts.container->AddComponent<OpeningAnimation>();
    auto& director = parts.container->AddComponent<engine::PlayableDirector>();
    // Three directors share this scene, so none may start by itself.
    director.playOnAwake = false;
    auto& muter = parts.container->AddComponent<RuntimeMuter>();
    parts.music = &parts.container->AddComponent<engine::AudioSource>();
    player.CutSceneInstanceType = static_cast<CutSceneType>(index);
    player.CutSceneContainer = parts.container;
    player.playableDirector = &director;
    player.runtimeMuter = &muter;
    player.MainAudioSource = parts.music;

    BuildBackdrop(scene, index, parts, player);
    BuildCharacters(scene, index, parts, player);
    BuildSigns(scene, index, parts);
    // Reads the animators, voices, title and confetti stored by the three calls above, so it
    // cannot move before them.
    director.playableAsset = MakeTimeline(index, parts, director);
    // EndAnimation is reached in two ways: from here when the director stops, and from a press on
    // the cover below.
    director.stopped = [&player] { player.EndAnimation(); };

    // Invisible, over everything of its cut scene.
    engine::RectTransform& cover =
        Rect(scene, "TransparrentButton", *parts.container, {CutScenes::kStageWidth, CutScenes::kStageHeight});
    // Clear through its zero alpha, yet as large as the stage. On a screen of other proportions
    // the bands beside the stage lie outside it.
    auto& catcher = Drawn<engine::Image>(cover.GetGameObject(), 9);
    catcher.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto& button = cover.GetGameObject().AddComponent<engine::Button>();
    button.AddListener([&player] { player.EndAnimation(); });
    player.TransparrentButton = &button;
}

} // namespace

// Works the scale out anew each frame, so a resized or turned screen is followed. With no
// rectangle, engine or screen the last scale stays.
void CutSceneStage::Update()
{
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Engine* services = GetScene().GetEngine();
    if (!rect || !services || !services->screen) {
        return;
    }
    // The smaller ratio keeps the whole stage in view: 1024 by 768 gives 0.8 and 1.07, so 0.8 is
    // used and bands remain above and below.
    const float scale = std::min(static_cast<float>(services->screen->Width()) / CutScenes::kStageWidth,
                                 static_cast<float>(services->screen->Height()) / CutScenes::kStageHeight);
    rect->scale = {scale, scale};
}

namespace CutScenes {

// Builds everything under one root object. The three cut scenes share the camera, canvas and
// stage, and are made in index order.
void Build(engine::Scene& scene)
{
    engine::GameObject& root = scene.CreateObject("CutScenes");
    engine::GameObject& cameraObject = scene.CreateObject("CutSceneCamera", &root);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<CutSceneCameraResizer>();
    camera.SetDepth(10);
    camera.SetCullingMask(kRenderGroup);
    // Adds an event system only if the scene has none yet, so that building here does not bring in
    // a second.
    if (!scene.FindComponent<engine::EventSystem>()) {
        scene.CreateObject("EventSystem", &root).AddComponent<engine::EventSystem>();
    }
    engine::GameObject& canvasObject = scene.CreateObject("CutSceneCanvas", &root);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetCoversFullScreen(true);
    if (const engine::Engine* services = scene.GetEngine()) {
        canvas.SetScreen(services->screen);
    }
    engine::RectTransform& stage = Rect(scene, "Stage", canvasObject, {kStageWidth, kStageHeight});
    stage.GetGameObject().AddComponent<CutSceneStage>();
    // Counts through the enum as plain numbers, so the three values must follow one another
    // without gaps and fit the table of looks.
    for (int index = OPENING; index <= WIN; ++index) {
        BuildCutScene(scene, stage.GetGameObject(), index);
    }
}

// Collects the players in the order ForEachObject visits the objects, so the promised order rests
// on that visit following the order of building. The pointers are borrowed from the scene; a scene
// without players gives an empty list.
std::vector<OpeningAnimation*> Players(const engine::Scene& scene)
{
    std::vector<OpeningAnimation*> players;
    scene.ForEachObject([&players](engine::GameObject& object) {
        if (auto* player = object.GetComponent<OpeningAnimation>()) {
            players.push_back(player);
        }
    });
    return players;
}

} // namespace CutScenes

} // namespace tarvo
