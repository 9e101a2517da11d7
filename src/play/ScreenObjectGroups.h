// The controller's screens outside the game screen, as the objects that are shown and hidden
// together: each screen's builder puts its objects here, and the drawing routines' switches turn
// them on and off as groups. A member not made (yet) is skipped.
#pragma once

#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace tarvo {

class MeshGLDraw;

struct ScreenObjectGroups {
    // The menus: the splash screen over the game scene, the menu's texts and screen, the mobile
    // main menu with its safe-area container; the three containers of the old menus stay hidden.
    engine::GameObject* SplashScreenCanvas = nullptr;
    engine::GameObject* MenuTexts = nullptr;
    engine::GameObject* MenuScreen = nullptr;
    engine::GameObject* MobileMainMenuPanel = nullptr;
    engine::GameObject* MainMenuSafeAreaContainer = nullptr;
    engine::GameObject* VXRMenuContainer = nullptr;
    engine::GameObject* VXROptionContainer = nullptr;
    engine::GameObject* VXRSelectCharacterContainer = nullptr;
    // While one of these is open the left menu keeps its panel buttons hidden.
    engine::GameObject* DailyRewardPanel = nullptr;
    engine::GameObject* InfoContainer = nullptr;
    engine::GameObject* InfoContainerTextMesh = nullptr;
    engine::GameObject* MainSettingsScreen = nullptr;
    engine::GameObject* NewTextEntryContainer = nullptr;

    // The start-up screen and the preferences screen.
    engine::GameObject* StartupContainer = nullptr;
    engine::GameObject* PrefsObjectsContainer = nullptr;

    // Text entry.
    engine::GameObject* TextEntryOKButton = nullptr;
    engine::GameObject* TextEntryCancelButton = nullptr;
    engine::GameObject* VXRTextEntryBGImage = nullptr;
    engine::GameObject* TextEntryTitleLabel = nullptr;
    engine::GameObject* TextEntryMessageLabel = nullptr;
    engine::GameObject* TextEntryInputField = nullptr;

    // The yes/no question.
    engine::GameObject* QuestionTintImage = nullptr;
    engine::GameObject* QuestionContainer = nullptr;
    engine::GameObject* QuestionLabel = nullptr;
    engine::GameObject* QuestionWarningLabel1 = nullptr;
    engine::GameObject* QuestionWarningLabel2 = nullptr;
    engine::GameObject* QuestionYesButton = nullptr;
    engine::GameObject* QuestionNoButton = nullptr;

    // The message: two texts and OK; its background picture is enabled, not shown.
    engine::GameObject* MessageText1 = nullptr;
    engine::GameObject* MessageText2 = nullptr;
    engine::GameObject* MessageOKButton = nullptr;
    engine::Image* MessageBackgroundImage = nullptr;

    // The bonus screen, with its meshes; its plain line object is never shown.
    engine::GameObject* BonusScreen = nullptr;
    engine::GameObject* BonusBlueAwardBox = nullptr;
    engine::GameObject* BonusMaroonAwardBox = nullptr;
    engine::GameObject* BonusSign = nullptr;
    engine::GameObject* CompletionBonusLabel = nullptr;
    engine::GameObject* CompletionBonusValue = nullptr;
    engine::GameObject* PieceUseBonusLabel = nullptr;
    engine::GameObject* PieceUseBonusValue = nullptr;
    engine::GameObject* PiecesUsedLabel = nullptr;
    engine::GameObject* PiecesUsedValue = nullptr;
    engine::GameObject* BonusScreenLine = nullptr;
    MeshGLDraw* bonusMaroonMesh = nullptr;
    MeshGLDraw* bonusSignBackgroundBlueMesh = nullptr;
    std::vector<MeshGLDraw*> bonusBlueMeshes;
    MeshGLDraw* BonusScreenLineMesh = nullptr;
};

} // namespace tarvo
