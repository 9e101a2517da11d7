// Painting every picture one 1280 x 720 layout asks for (pieces 45 pixels across).
#include "play/art/ArtLibrary.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using tarvo::ArtId;
using tarvo::ArtSize;

// One picture to paint: an id and the pixel size to paint it at. PaintOneLayout asks for it once
// for every frame FrameCount gives that id.
struct Request {
    ArtId id;
    ArtSize size;
};

std::vector<Request> LayoutRequests()
{
    const int piece = 45;
    const int wide = 1280;
    std::vector<Request> requests;
    // Counts from id 0 up to and including ParachuteOpen, all at 45 x 45. An id placed before
    // ParachuteOpen in the enum joins by itself; one placed after it is painted only if it is
    // listed below.
    for (int i = 0; i <= static_cast<int>(ArtId::ParachuteOpen); ++i) {
        requests.push_back({static_cast<ArtId>(i), {piece, piece}});
    }
    // These pictures have sizes of their own. Pusher is listed twice because it is asked for at
    // two sizes, 720 x 54 and 144 x 54.
    requests.insert(
        requests.end(),
        {
            {ArtId::Robot, {90, 90}},          {ArtId::RobotArm, {45, 90}},      {ArtId::LauncherBase, {123, 123}},
            {ArtId::BaseBottom, {123, 123}},   {ArtId::Turret, {123, 123}},      {ArtId::Porthole, {90, 90}},
            {ArtId::Pusher, {720, 54}},        {ArtId::Pusher, {144, 54}},       {ArtId::DarkBricks, {139, 139}},
            {ArtId::Ceiling, {wide, wide}},    {ArtId::CeilingRim, {wide, 12}},  {ArtId::KillLine, {382, 62}},
            {ArtId::DangerLiquid, {486, 210}}, {ArtId::DangerFrame, {522, 245}}, {ArtId::DangerBarBg, {144, 288}},
            {ArtId::DangerSign, {144, 144}},   {ArtId::Heart, {36, 36}},         {ArtId::TopBar, {wide, 307}},
            {ArtId::PauseButton, {72, 72}},    {ArtId::HelpButton, {72, 72}},    {ArtId::WoodPopup, {600, 400}},
            {ArtId::GameFrame, {22, 720}},     {ArtId::Floor, {2880, 144}},      {ArtId::Background, {540, 360}},
        });
    return requests;
}

void PaintOneLayout(benchmark::State& state)
{
    // Built before the timed loop, so that only the painting is measured.
    const std::vector<Request> requests = LayoutRequests();
    for (auto _ : state) {
        // A new library for each pass, so that pictures held by the last pass's object cannot be
        // handed out again. Making and destroying it counts towards the time.
        tarvo::ArtLibrary library;
        for (const Request& request : requests) {
            for (int frame = 0; frame < tarvo::FrameCount(request.id); ++frame) {
                benchmark::DoNotOptimize(library.Texture(request.id, frame, request.size));
            }
        }
    }
}
BENCHMARK(PaintOneLayout)->Unit(benchmark::kMillisecond);

} // namespace
