// Immediate-mode drawing: the coordinate stack, vertex conversion by projection, the fixed
// triangle lists, what an end writes into the mesh, the sphere's counts and the drawer pool.
#include "play/MeshGLDraw.h"

#include "engine/render/MeshRenderer.h"
#include "flow/GameManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tarvo;

// Issues GL-style calls to drawers taken from the pool and inspects the resulting meshes,
// transforms and pool counts. A drawer is opened with glBegin, fed vertices that its projection
// converts, and closed with glEnd, which writes the mesh; glRectf and glutSolidSphere produce a
// whole shape in one call. The coordinate stack supplies the position and rotation for board-unit
// drawers, and DrawingRoutines supplies the conversion factors. Both are shared, so the fixture
// starts with a fresh stack and known factors and resets both at the end.
class MeshDrawing : public ::testing::Test {
protected:
    MeshDrawing()
    {
        auto& layout = DrawingRoutines::Instance();
        // The four factors differ, so a conversion that picks the wrong one gives a wrong number.
        // They are set after the scene member is built, so nothing done while building it can
        // override them.
        layout.TARVO_SIZE_IN_PIXELS = 32.0f;
        layout.TARVO_Y_STRETCH = 1.5f;
        layout.SCREEN_WIDTH_FACTOR = 2.0f;
        layout.SCREEN_HEIGHT_FACTOR = 3.0f;
    }
    ~MeshDrawing() override
    {
        MeshGLCoordinateStack::Reset();
        DrawingRoutines::ResetInstance();
    }

    // Passing no existing drawer makes every call take another one from the pool, so a loop that
    // calls this gets a new drawer each time round.
    MeshGLDraw& Drawer(GLProjection projection = GL_TARVO_SIZE)
    {
        return *MeshGLDraw::CreateIfNullResetIfExists(gm, nullptr, "test", projection, "game", 100);
    }
    static const engine::Mesh& MeshOf(const MeshGLDraw& drawer) { return drawer.renderer->GetMesh(); }

    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;
    MeshGLCoordinateStack& stack = FreshStack();

private:
    static MeshGLCoordinateStack& FreshStack()
    {
        // The reset comes first so that the reference kept by the fixture is to the new stack, not
        // to one about to be discarded.
        MeshGLCoordinateStack::Reset();
        return MeshGLCoordinateStack::Instance();
    }
};

// The stack keeps engine coordinates, in which y, z and the angle have the opposite sign to the GL
// arguments.
TEST_F(MeshDrawing, ARotatedTranslationTurnsButDoesNotScaleAndAnUnrotatedOneScales)
{
    stack.glRotatef(90.0f, 0, 0, 1);
    stack.glTranslatef(1.0f, 0.0f, 0.0f);
    stack.glTranslatef(1.0f, 0.0f, 0.0f);
    // Each step of 1 along x is turned by the 90 degrees into a step of -1 along y, so two steps
    // end at (0, -2).
    EXPECT_NEAR(stack.currentPosition.x, 0.0f, 1e-5);
    EXPECT_NEAR(stack.currentPosition.y, -2.0f, 1e-5);
    EXPECT_FLOAT_EQ(stack.currentRotation.z, -90.0f);

    stack.glPopMatrix(); // on empty stacks: back to the identity
    EXPECT_EQ(stack.currentPosition, GLVector3{});
    EXPECT_EQ(stack.currentRotation, GLVector3{});
    EXPECT_EQ(stack.currentScale, (GLVector3{1.0f, 1.0f, 1.0f}));

    stack.glScalef(2.0f, 2.0f, 2.0f);
    stack.glPushMatrix();
    // With a scale of 2 and no rotation, the first step adds (2, 0, -2) and the second adds 2 more
    // to x, which gives (4, 0, -2).
    stack.glTranslatef(1.0f, 0.0f, 1.0f);
    stack.glTranslatef(1.0f, 0.0f, 0.0f);
    EXPECT_EQ(stack.currentPosition, (GLVector3{4.0f, 0.0f, -2.0f}));
    stack.glPopMatrix();
    EXPECT_EQ(stack.currentPosition, GLVector3{});
    // The scale was set before the push, so the pop restores 2, not 1. Only the moves made after
    // the push are undone.
    EXPECT_EQ(stack.currentScale, (GLVector3{2.0f, 2.0f, 2.0f}));
}

// Without the mirror, a turn of 30 is stored as -30, as in the test above. A negative x scale
// flips that sign back.
TEST_F(MeshDrawing, AMirroredScaleTurnsTheOtherWay)
{
    stack.glScalef(-1.0f, 1.0f, 1.0f);
    stack.glRotatef(30.0f, 0, 0, 1);
    EXPECT_FLOAT_EQ(stack.currentRotation.z, 30.0f);
}

TEST_F(MeshDrawing, VerticesAreConvertedByTheProjection)
{
    struct Case {
        GLProjection projection;
        bool overideStretch;
        GLVector3 expected; // of the vertex (2, 3, 4)
    };
    // Board units multiply by 32 pixels, and y also by the 1.5 stretch: 3 * 32 * 1.5 = 144. The
    // override leaves out the stretch, giving 96. The scaled canvas changes only signs, while the
    // plain 400 by 300 projection multiplies x by 2 and y by 3. In every case y and z are negated.
    const Case cases[] = {
        {GL_TARVO_SIZE, false, {64.0f, -144.0f, -4.0f}},
        {GL_TARVO_SIZE, true, {64.0f, -96.0f, -4.0f}},
        {GL_400_300_SIZE_SCALED_CANVAS, false, {2.0f, -3.0f, -4.0f}},
        {GL_400_300_SIZE, false, {4.0f, -9.0f, -4.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projection);
        MeshGLDraw& drawer = Drawer(c.projection);
        drawer.glBegin(GL_QUADS, 4);
        drawer.glVertex3f(gm, 2.0f, 3.0f, 4.0f, c.overideStretch);
        EXPECT_EQ(drawer.vertex, c.expected);
        // The first vertex after glBegin goes into slot 0, already converted.
        EXPECT_EQ(drawer.vectorArray[0], c.expected);
    }
}

TEST_F(MeshDrawing, TheTriangleListsFollowTheirPatterns)
{
    // Each quad of a strip gives two triangles and shares an edge with the next, so 6 points make
    // 2 quads and 12 indices, and 10 points make 4 quads and 24.
    EXPECT_EQ(GLTriangleLists::QuadStripTriangleArray_6(), (std::vector<int>{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));
    EXPECT_EQ(GLTriangleLists::QuadStripTriangleArray_10().size(), 24u);
    // Separate quads share no vertices: the second repeats the first pattern with 4 added to each
    // index.
    EXPECT_EQ(GLTriangleLists::QuadTriangleArray_8(), (std::vector<int>{0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7}));
    EXPECT_EQ(GLTriangleLists::QuadTriangleArray_4().size(), 6u);
    EXPECT_EQ(GLTriangleLists::QuadTriangleArray_12().size(), 18u);
    const auto& quads72 = GLTriangleLists::QuadTriangleArray_72();
    ASSERT_EQ(quads72.size(), 108u);
    // The highest index is the last of the 72 vertices. A larger one would point outside the mesh.
    EXPECT_EQ(*std::ranges::max_element(quads72), 71);
    EXPECT_EQ(GLTriangleLists::TriangleTriangleArray_6(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const auto& fan = GLTriangleLists::PolygonTriangleArray_8();
    ASSERT_EQ(fan.size(), 24u);
    EXPECT_EQ((std::vector<int>(fan.begin(), fan.begin() + 3)), (std::vector<int>{2, 0, 1}));
    // The first and last triangles both turn on vertex 0, and the last goes from vertex 7 back to
    // vertex 1.
    EXPECT_EQ((std::vector<int>(fan.end() - 3, fan.end())), (std::vector<int>{1, 0, 7}));
}

TEST_F(MeshDrawing, AListIsChosenByTheVertexCountAndNeverNamesAMissingVertex)
{
    struct Case {
        GLDrawType kind;
        int vertices;
        bool triangles;
    };
    // Lists exist only for certain vertex counts. A count without one, such as 16 for quads, still
    // stores its vertices but leaves the triangles empty.
    const Case cases[] = {
        {GL_QUADS, 4, true},     {GL_QUADS, 8, true},      {GL_QUADS, 12, true},      {GL_QUADS, 72, true},
        {GL_QUADS, 16, false},   {GL_QUAD_STRIP, 6, true}, {GL_QUAD_STRIP, 10, true}, {GL_QUAD_STRIP, 8, false},
        {GL_TRIANGLES, 6, true}, {GL_TRIANGLES, 3, false}, {GL_POLYGON, 8, true},     {GL_POLYGON, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " with " << c.vertices);
        MeshGLDraw& drawer = Drawer();
        // Asks glEnd to write triangles and colours even if this is not the drawer's first end.
        drawer.ContinouslyChangingTheMeshTrianglesAndColors();
        drawer.glBegin(c.kind, c.vertices);
        for (int i = 0; i < c.vertices; ++i) {
            drawer.glVertex2f(gm, static_cast<float>(i), 0.0f);
        }
        drawer.glEnd(gm);
        const engine::Mesh& mesh = MeshOf(drawer);
        EXPECT_EQ(mesh.vertices.size(), static_cast<std::size_t>(c.vertices));
        EXPECT_EQ(!mesh.triangles.empty(), c.triangles);
        // Checks nothing when the list is empty; the comparison above covers that case.
        for (const int index : mesh.triangles) {
            EXPECT_LT(index, c.vertices);
        }
    }
}

TEST_F(MeshDrawing, SurplusVerticesWrapAndAnEmptyBeginKeepsTheBuffers)
{
    // This projection leaves x unscaled, so the values 1 to 5 can be read back directly.
    MeshGLDraw& drawer = Drawer(GL_400_300_SIZE_SCALED_CANVAS);
    drawer.glBegin(GL_QUADS, 4);
    for (int i = 1; i <= 5; ++i) {
        drawer.glVertex2f(gm, static_cast<float>(i), 0.0f);
    }
    // Four slots were opened, so the fifth vertex wraps round and overwrites slot 0, leaving the
    // next index at 1.
    EXPECT_FLOAT_EQ(drawer.vectorArray[0].x, 5.0f);
    EXPECT_FLOAT_EQ(drawer.vectorArray[1].x, 2.0f);
    // A begin with zero points changes only the draw type. The count, index and buffer checked
    // below still belong to the earlier begin.
    drawer.glBegin(GL_TRIANGLES, 0);
    EXPECT_EQ(drawer.drawType, GL_TRIANGLES);
    EXPECT_EQ(drawer.numberOfPoints, 4);
    EXPECT_EQ(drawer.pointIndex, 1);
    EXPECT_EQ(drawer.vectorArray.size(), 4u);
}

TEST_F(MeshDrawing, AnEndAfterTheFirstMovesOnlyTheVerticesUnlessAskedToRebuild)
{
    MeshGLDraw& drawer = Drawer();
    drawer.glColor3f(1.0f, 0.0f, 0.0f);
    drawer.glRectf(0.0f, 0.0f, 1.0f, 1.0f, gm);
    ASSERT_TRUE(drawer.instMesh->ActiveSelf());
    ASSERT_EQ(MeshOf(drawer).triangles.size(), 6u);
    EXPECT_FLOAT_EQ(MeshOf(drawer).colors[2].r, 1.0f);
    drawer.glColor3f(0.0f, 1.0f, 0.0f);
    drawer.glRectf(0.0f, 0.0f, 2.0f, 1.0f, gm);
    // The right edge moved to 2 * 32 = 64 although the new colour was not taken over: vertices are
    // written at each end, colours only at the first or on request.
    EXPECT_FLOAT_EQ(MeshOf(drawer).vertices[1].x, 64.0f);
    EXPECT_FLOAT_EQ(MeshOf(drawer).colors[2].r, 1.0f) << "colours kept";
    drawer.ContinouslyChangingTheMeshTrianglesAndColors();
    drawer.glRectf(0.0f, 0.0f, 2.0f, 1.0f, gm);
    EXPECT_FLOAT_EQ(MeshOf(drawer).colors[2].g, 1.0f);
}

TEST_F(MeshDrawing, ABoardUnitDrawerSitsAtTheStacksBoardPosition)
{
    auto& layout = DrawingRoutines::Instance();
    // The move comes before the turn, because a translation on a rotated stack would itself be
    // turned and the position would no longer be (3, 2).
    stack.glTranslatef(3.0f, 2.0f, 0.0f);
    stack.glRotatef(45.0f, 0, 0, 1);
    MeshGLDraw& drawer = Drawer();
    drawer.glRectf(-0.5f, -0.5f, 0.5f, 0.5f, gm);
    const auto& transform = drawer.instMesh->transform;
    EXPECT_FLOAT_EQ(transform.position.x, layout.GLXToEngineXTarvoUnits(3.0f));
    EXPECT_FLOAT_EQ(transform.position.y, layout.GLYToEngineYTarvoUnits(2.0f));
    EXPECT_FLOAT_EQ(transform.rotationDegrees, -45.0f);
    // Vertices in pixels of one piece, the object scaled back to board units.
    EXPECT_FLOAT_EQ(transform.scale.x, 1.0f / 32.0f);
}

TEST_F(MeshDrawing, TheSphereHasTheRingsAndCapsOfItsLongitudesAndLatitudes)
{
    MeshGLDraw& drawer = Drawer();
    drawer.glColor3f(0.3f, 1.0f, 0.3f);
    drawer.glutSolidSphere(0.15f, 16, 6, gm);
    const engine::Mesh& mesh = MeshOf(drawer);
    // Six rings of 17 points, one more than the 16 longitudes, plus two poles: 6 * 17 + 2 = 104
    // vertices.
    const int n = 6 * (16 + 1) + 2;
    ASSERT_EQ(mesh.vertices.size(), static_cast<std::size_t>(n));
    // The list is sized at 624 indices, but only 3 * 192 = 576 are used. The 48 left over are
    // zeros, forming triangles with no area that draw nothing.
    ASSERT_EQ(mesh.triangles.size(), static_cast<std::size_t>(6 * n));
    // Caps of 16 triangles each and 5 ring pairs of 32; the rest of the list is zero.
    const int used = 3 * (16 + 5 * 32 + 16);
    EXPECT_TRUE(std::all_of(mesh.triangles.begin() + used, mesh.triangles.end(), [](int i) { return i == 0; }));
    EXPECT_EQ((std::vector<int>(mesh.triangles.begin(), mesh.triangles.begin() + 3)), (std::vector<int>{2, 1, 0}));
    // The last triangle joins the final pole, vertex 103, to vertices 86 and 87, the first two
    // points of the last ring.
    EXPECT_EQ((std::vector<int>(mesh.triangles.begin() + used - 3, mesh.triangles.begin() + used)),
              (std::vector<int>{n - 1, n - 3 - 15, n - 2 - 15}));
    for (const int index : mesh.triangles) {
        EXPECT_LT(index, n);
    }
    // The poles close the sphere at its radius, through the projection like the rings.
    const float r = 0.15f * 32.0f * 1.5f;
    EXPECT_NEAR(mesh.vertices.front().y, -r, 1e-4);
    EXPECT_NEAR(mesh.vertices.back().y, r, 1e-4);
    for (const auto& v : mesh.vertices) {
        EXPECT_LE(std::abs(v.y), r + 1e-4);
    }
    EXPECT_FLOAT_EQ(mesh.colors[7].r, 0.3f);
}

TEST_F(MeshDrawing, ThePoolHandsOutFreeDrawersAndTakesThemBack)
{
    // A new scene gets a full pool (drawers held from an old scene stay allocated).
    MeshPooling& pool = MeshPooling::Instance(gm);
    ASSERT_EQ(pool.instances.size(), static_cast<std::size_t>(MeshPooling::maximumInstanceCount));
    // Counts every drawer allocated, including those handed out, so it stays the same while
    // requests are met from the free list.
    const std::size_t made = pool.DrawerCount();
    MeshGLDraw* drawer = MeshGLDraw::CreateIfNullResetIfExists(gm, nullptr, "spark", GL_TARVO_SIZE, "game", 100);
    EXPECT_TRUE(drawer->IsActive());
    EXPECT_EQ(drawer->instMesh->Name(), "spark");
    EXPECT_EQ(drawer->renderer->SortingOrder(), 100);
    EXPECT_EQ(pool.instances.size(), static_cast<std::size_t>(MeshPooling::maximumInstanceCount - 1));
    // A drawer that still has its scene object is reset and returned, so this call takes nothing
    // more from the pool.
    EXPECT_EQ(MeshGLDraw::CreateIfNullResetIfExists(gm, drawer, "spark", GL_TARVO_SIZE, "game", 100), drawer);

    drawer->destroySceneObject(gm);
    EXPECT_FALSE(drawer->IsActive());
    EXPECT_FALSE(drawer->instMesh->ActiveSelf());
    EXPECT_EQ(drawer->instMesh->Name(), MeshPooling::kPooledName);
    // Going back to the pool marks the drawer as having no open vertex buffer, which differs from
    // a count of 0.
    EXPECT_EQ(drawer->numberOfPoints, -1);
    EXPECT_EQ(pool.instances.size(), static_cast<std::size_t>(MeshPooling::maximumInstanceCount));

    // One request more than the pool holds: the free list runs empty and the last request has to
    // allocate, which explains made + 1 below.
    for (int i = 0; i < MeshPooling::maximumInstanceCount + 1; ++i) {
        pool.GetNextAvailiableInstance(gm, "many", GL_TARVO_SIZE, "game", 0, nullptr);
    }
    EXPECT_TRUE(pool.instances.empty());
    EXPECT_EQ(pool.DrawerCount(), made + 1);
}

TEST(MeshDrawingScenes, DrawersOfAGoneSceneDrawNothingAndANewSceneGetsItsOwn)
{
    // Declared outside the block so that the drawer can still be examined once the first scene has
    // been destroyed. The drawer object outlives the scene object it drew with.
    MeshGLDraw* old = nullptr;
    {
        testsupport::GameManagerScene first;
        old = MeshGLDraw::CreateIfNullResetIfExists(*first.gm, nullptr, "spark", GL_TARVO_SIZE, "game", 100);
        ASSERT_TRUE(old->HasSceneObject());
    }
    EXPECT_FALSE(old->HasSceneObject());
    // The temporary scene lives until the end of this statement, so the GameManager is valid
    // throughout the call even though the drawer has nothing to draw on.
    old->glRectf(0.0f, 0.0f, 1.0f, 1.0f, *testsupport::GameManagerScene().gm);
    testsupport::GameManagerScene second;
    // The old drawer is offered for reuse but has lost its scene object, so a different one must
    // come back.
    MeshGLDraw* fresh = MeshGLDraw::CreateIfNullResetIfExists(*second.gm, old, "spark", GL_TARVO_SIZE, "game", 100);
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(fresh->HasSceneObject());
    // This test does not use the fixture, so it has to reset the shared layout itself.
    DrawingRoutines::ResetInstance();
}

} // namespace
