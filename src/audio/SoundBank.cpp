// Which design fills which slot, and the making of the whole bank at start-up.
#include "audio/SoundBank.h"

#include "audio/SoundDesigns.h"
#include "engine/core/Log.h"
#include "engine/core/ParallelJobs.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace tarvo {

namespace {

using Design = std::function<engine::AudioClipPtr()>;
using engine::synth::Song;

// A tune made into a clip in one piece.
Design Tune(std::string name, Song (*tune)())
{
    // The closure owns the name, and the tune is neither composed nor rendered until the design is
    // called, so that work happens inside a bank job.
    return [name = std::move(name), tune] {
        engine::synth::Buffer ring = RenderSong(tune());
        return sounds::Finish(ring, name, 0.5f);
    };
}

// Holds the function that composes the song, not a Design, because MakeSoundBank needs the Song
// itself to cut it into parts.
struct MusicDesign {
    std::string_view name;
    Song (*song)();
};

// Ties a slot to the function that makes its clip. Building the table synthesises nothing; the
// cost comes when `design` is called.
struct SlotDesign {
    SoundSlot slot;
    Design design;
};

// The position in this table links the two halves of MakeSoundBank: clip i is made by entry i and
// later stored under entry i's name. The table is built once, on first use, and only read
// afterwards, so parallel jobs can share it.
const std::vector<SlotDesign>& SlotDesigns()
{
    using namespace sounds;
    using M = AudioManager;
    // A slot marked true needs a design that repeats without a seam: here ParachuteTune, Fuse,
    // Alarm or Counter. The flag itself does not alter the clip, so flag and design have to be
    // changed together.
    static const std::vector<SlotDesign> designs{
        {{"SOUND_PLEASE", &M::SOUND_PLEASE, false}, [] { return DoorChime("Please"); }},
        {{"SOUND_CLICK", &M::SOUND_CLICK, false}, [] { return Tick("Click", 1800.0f, 0.6f); }},
        {{"SOUND_MOUSEOVER", &M::SOUND_MOUSEOVER, false}, [] { return Tick("MouseOver", 3000.0f, 0.25f); }},
        {{"SOUND_LAUNCH", &M::SOUND_LAUNCH, false}, [] { return Zip("Launch", 300.0f, 900.0f); }},
        {{"SOUND_VXR_LAUNCH", &M::SOUND_VXR_LAUNCH, false}, [] { return Shot("VxrLaunch"); }},
        {{"SOUND_DOING", &M::SOUND_DOING, false}, [] { return Boing("Doing", 220.0f, 0.35); }},
        {{"SOUND_VXR_DOING", &M::SOUND_VXR_DOING, false}, [] { return Boing("VxrDoing", 330.0f, 0.18); }},
        {{"SOUND_DONG", &M::SOUND_DONG, false}, [] { return Bell("Dong", 67, 1.6); }},
        {{"SOUND_ENDITNOW", &M::SOUND_ENDITNOW, false}, [] { return Warning("EndItNow"); }},
        {{"SOUND_FANFARE", &M::SOUND_FANFARE, false}, [] { return Fanfare("Fanfare", true); }},
        {{"SOUND_FANFARE2", &M::SOUND_FANFARE2, false}, [] { return Fanfare("Fanfare2", false); }},
        {{"SOUND_FANFARE_VXR_WEE", &M::SOUND_FANFARE_VXR_WEE, false},
         [] { return SlideWhistle("FanfareWee", 500.0f, 1800.0f, 0.6); }},
        {{"SOUND_FANFARE_VXR_WHISTLE", &M::SOUND_FANFARE_VXR_WHISTLE, false},
         [] { return SlideWhistle("FanfareWhistle", 1900.0f, 600.0f, 0.8); }},
        {{"SOUND_PARACHUTE_MUSIC", &M::SOUND_PARACHUTE_MUSIC, true}, Tune("ParachuteMusic", ParachuteTune)},
        {{"SOUND_LOCKIN", &M::SOUND_LOCKIN, false}, [] { return Thud("Lockin", 170.0f); }},
        {{"SOUND_LOCKIN_VXR", &M::SOUND_LOCKIN_VXR, false}, [] { return Thud("LockinVxr", 130.0f); }},
        {{"SOUND_TIMEFORPAIN", &M::SOUND_TIMEFORPAIN, false}, [] { return Doom("TimeForPain"); }},
        {{"SOUND_TRANSPORT", &M::SOUND_TRANSPORT, false}, [] { return Plinks("Transport", 84, 0.05); }},
        {{"SOUND_TRANSPORT_VXR", &M::SOUND_TRANSPORT_VXR, false}, [] { return Plinks("TransportVxr", 79, 0.035); }},
        {{"SOUND_WHOOSH", &M::SOUND_WHOOSH, false}, [] { return Whoosh("Whoosh"); }},
        {{"SOUND_DIEDSONG", &M::SOUND_DIEDSONG, false}, [] { return SadTrombone("DiedSong", 55, 0.45); }},
        {{"SOUND_VXR_DIEDSONG", &M::SOUND_VXR_DIEDSONG, false}, [] { return SadTrombone("VxrDiedSong", 58, 0.38); }},
        {{"SOUND_GAMEWON", &M::SOUND_GAMEWON, false}, [] { return Jingle("GameWon", 0, false); }},
        {{"SOUND_GAMEWON_VXR", &M::SOUND_GAMEWON_VXR, false}, [] { return Jingle("GameWonVxr", 2, true); }},
        {{"SOUND_DOH", &M::SOUND_DOH, false}, [] { return Doh("Doh"); }},
        {{"SOUND_ROWBUILD", &M::SOUND_ROWBUILD, false}, [] { return Ratchet("RowBuild"); }},
        {{"SOUND_STONERISE", &M::SOUND_STONERISE, true}, [] { return Fuse("StoneRise", true); }},
        {{"SOUND_STONESOUND", &M::SOUND_STONESOUND, true}, [] { return Fuse("StoneSound", false); }},
        {{"SOUND_STONEBOOM", &M::SOUND_STONEBOOM, false}, [] { return Boom("StoneBoom"); }},
        {{"SOUND_DANGER_ALARM", &M::SOUND_DANGER_ALARM, true}, [] { return Alarm("DangerAlarm"); }},
        {{"SOUND_VXR_NAVIGATE", &M::SOUND_VXR_NAVIGATE, false},
         [] { return Blip("VxrNavigate", 1200.0f, 1500.0f, 0.4f); }},
        {{"SOUND_CLICKING_LOOP", &M::SOUND_CLICKING_LOOP, true}, [] { return Counter("ClickingLoop"); }},
        {{"SOUND_NEW_DONG", &M::SOUND_NEW_DONG, false}, [] { return Bell("NewDong", 76, 1.2); }},
        {{"SOUND_APPLAUDING", &M::SOUND_APPLAUDING, false}, [] { return Applause("Applauding"); }},
    };
    return designs;
}

// The order is the track number, so the menu tune has to stay first.
const std::vector<MusicDesign>& MusicDesigns()
{
    static const std::vector<MusicDesign> designs{{"MenuMusic", sounds::MenuMusic},
                                                  {"GameMusicOne", sounds::GameMusicOne},
                                                  {"GameMusicTwo", sounds::GameMusicTwo}};
    return designs;
}

// Songs are cut into parts of this many steps, so one long tune does not hold up the bank.
constexpr int kStepsPerPart = 16;

} // namespace

// Derived from SlotDesigns once, in the same order, so a slot added there appears here without a
// second list to maintain.
const std::vector<SoundSlot>& SoundSlots()
{
    static const std::vector<SoundSlot> slots = [] {
        std::vector<SoundSlot> all;
        for (const SlotDesign& entry : SlotDesigns()) {
            all.push_back(entry.slot);
        }
        return all;
    }();
    return slots;
}

// Works in two parallel rounds. The first renders the song parts and the short clips side by side;
// the second joins each song's parts into one track. The rounds cannot be merged, since a track
// needs all its parts rendered before it can be mixed.
SoundBank MakeSoundBank()
{
    const auto started = std::chrono::steady_clock::now();
    SoundBank bank;
    std::vector<Song> songs;
    // The songs are composed here on the calling thread; the jobs then read them by reference, so
    // this vector must not change while they run.
    for (const MusicDesign& music : MusicDesigns()) {
        songs.push_back(music.song());
    }

    // The song parts first: they are the longest jobs, the short clips fill in around them.
    struct Part {
        std::size_t song;
        int firstStep;
        // Zero length until the part's job replaces it with the rendered sound.
        engine::synth::Buffer buffer{0.0};
    };
    std::vector<Part> parts;
    for (std::size_t song = 0; song < songs.size(); ++song) {
        // A song of 128 steps gives eight parts. A length that is no multiple of 16 leaves a short
        // last part, cut off by the std::min below: 40 steps give 16, 16 and 8.
        for (int step = 0; step < songs[song].lengthSteps; step += kStepsPerPart) {
            parts.push_back({song, step});
        }
    }
    // Sized in advance so that each job writes only its own element and needs no lock.
    std::vector<engine::AudioClipPtr> clips(SlotDesigns().size());
    std::vector<std::function<void()>> jobs;
    // The jobs keep references into `parts`, so the list must be complete by now; another
    // push_back could move the elements and leave those references dangling.
    for (Part& part : parts) {
        jobs.emplace_back([&part, &songs] {
            const Song& song = songs[part.song];
            part.buffer =
                RenderSongPart(song, part.firstStep, std::min(song.lengthSteps, part.firstStep + kStepsPerPart));
        });
    }
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // The index is captured by value, because the loop variable has moved on by the time the
        // job runs.
        jobs.emplace_back([&clips, i] { clips[i] = SlotDesigns()[i].design(); });
    }
    // The second round reads what these jobs write, so all of them must be finished when this call
    // returns.
    engine::RunParallel(jobs);

    bank.musicTracks.resize(songs.size());
    jobs.clear();
    for (std::size_t song = 0; song < songs.size(); ++song) {
        // One job per song: each writes its own ring and its own track, and the test on part.song
        // keeps it away from buffers that another job is mixing or releasing.
        jobs.emplace_back([&, song] {
            engine::synth::Buffer ring = engine::synth::Buffer::OfFrames(songs[song].Frames(), true);
            for (Part& part : parts) {
                if (part.song == song) {
                    MixSongPart(ring, songs[song], part.buffer, part.firstStep);
                    // Mixed in: let it go now rather than with the bank's other parts.
                    part.buffer = engine::synth::Buffer{0.0};
                }
            }
            // The peak is set after the last part is mixed in. Scaling the parts separately would
            // give each its own loudness and make the level jump where they meet.
            bank.musicTracks[song] = sounds::Finish(ring, std::string(MusicDesigns()[song].name), 0.6f);
        });
    }
    engine::RunParallel(jobs);

    // The map is filled on this thread alone, as inserting into a std::map from several jobs would
    // be a data race. Should two slots share a name, emplace keeps the first clip.
    for (std::size_t i = 0; i < clips.size(); ++i) {
        bank.clips.emplace(std::string(SlotDesigns()[i].slot.name), clips[i]);
    }
    const auto spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
    engine::Log::Info("sound bank: ", clips.size() + songs.size(), " clips made in ", static_cast<int>(spent.count()),
                      " ms");
    return bank;
}

} // namespace tarvo
