// What a desktop expects of a game's window: the focus pauses, full screen by F11 or
// Alt+Enter, the window opening where it was left, gamepads (through SDL's virtual
// joystick, so no pad needs to be plugged in).
#include "SdlBackendFixture.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using eng::Input;
using eng::KeyCode;

// The keys pressed since the last frame, in order.
std::vector<KeyCode> KeysDown() {
    Input::BeginFrame();
    std::vector<KeyCode> keys;
    for (const auto& e : Input::frameEvents())
        if (e.kind == eng::InputEvent::Kind::KeyDown) keys.push_back(e.key);
    return keys;
}

TEST_F(SdlBackendTest, LosingTheFocusPausesAndGettingItBackResumes) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    backend->PollEvents(engine);
    EXPECT_TRUE(backend->paused());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); // once
    backend->PollEvents(engine);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    backend->PollEvents(engine);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"pause", "resume"}));
    // Focus back on a minimised window is no resume: it stays away.
    SDL_HideWindow(backend->window());
    backend->PollEvents(engine);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    backend->PollEvents(engine);
    EXPECT_TRUE(backend->paused());
}

TEST_F(SdlBackendTest, AltEnterIsTheFullScreenKeyAndNeverEnter) {
    Input::Reset();
    auto key = [](SDL_Keycode k, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    };
    key(SDLK_RETURN, KMOD_LALT);
    key(SDLK_KP_ENTER, KMOD_RALT);
    key(SDLK_F11, KMOD_NONE);
    key(SDLK_RETURN, KMOD_NONE);
    key(SDLK_LSHIFT, KMOD_LSHIFT);
    key(SDLK_PAUSE, KMOD_NONE);
    backend->PollEvents(engine);
    EXPECT_EQ(KeysDown(), (std::vector<KeyCode>{KeyCode::F11, KeyCode::F11, KeyCode::F11, KeyCode::Return,
                                                KeyCode::LeftShift, KeyCode::Pause}));
    Input::Reset();
}

TEST_F(SdlBackendTest, FullScreenComesAndGoesWhateverSizeWasGiven) {
    eng::Screen::SetFullScreen(true);
    backend->PollEvents(engine);
    EXPECT_TRUE(SDL_GetWindowFlags(backend->window()) & SDL_WINDOW_FULLSCREEN);
    EXPECT_TRUE(eng::Screen::fullScreen());
    // The place kept is the window's, to come back to.
    EXPECT_EQ(backend->windowPlacement()->fullScreen, true);
    EXPECT_EQ(backend->windowPlacement()->width, 480);
    EXPECT_EQ(backend->windowPlacement()->height, 640);
    eng::Screen::SetFullScreen(false);
    backend->PollEvents(engine);
    EXPECT_FALSE(SDL_GetWindowFlags(backend->window()) & SDL_WINDOW_FULLSCREEN);
    EXPECT_FALSE(eng::Screen::fullScreen());
    int w = 0, h = 0;
    SDL_GetWindowSize(backend->window(), &w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 640);
}

TEST_F(SdlBackendTest, TheWindowOpensWhereItWasLeftWhileThatIsOnADisplay) {
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    backend.reset();
    struct Case {
        eng::WindowPlacement left;
        int x, y; // where it opens
    };
    const int cx = display.x + (display.w - 400) / 2, cy = display.y + (display.h - 600) / 2;
    for (const Case& c :
         {Case{{100, 50, 400, 600, false}, 100, 50}, Case{{50000, 50, 400, 600, false}, cx, cy}}) {
        eng::SdlOptions o = Options();
        o.windowWidth = o.windowHeight = 0;
        o.placement = c.left;
        backend = eng::SdlBackend::Create(o);
        ASSERT_TRUE(backend);
        SDL_SetEventFilter(DropTheDisplaysFocusEvents, nullptr);
        eng::Screen::SetResolution(300, 500, false); // the game's own size gives way
        backend->PollEvents(engine);
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(backend->window(), &x, &y);
        SDL_GetWindowSize(backend->window(), &w, &h);
        EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{c.x, c.y, 400, 600})) << c.left.x;
        EXPECT_EQ(backend->windowPlacement(), (eng::WindowPlacement{c.x, c.y, 400, 600, false}));
        backend.reset();
    }
    eng::SdlOptions o = Options();
    o.placement = eng::WindowPlacement{100, 50, 400, 600, true};
    backend = eng::SdlBackend::Create(o);
    ASSERT_TRUE(backend);
    SDL_SetEventFilter(DropTheDisplaysFocusEvents, nullptr);
    backend->PollEvents(engine);
    EXPECT_TRUE(SDL_GetWindowFlags(backend->window()) & SDL_WINDOW_FULLSCREEN);
}

TEST_F(SdlBackendTest, AGamepadIsKeysAndComesAndGoesWhileTheGameRuns) {
    Input::Reset();
    // SDL drops a pad's events while no window of the process has the display's focus,
    // as may happen beside other tests' windows.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_TRUE(pad);
    backend->PollEvents(engine);
    EXPECT_EQ(backend->gamepadCount(), 1u); // plugged in while the game runs
    KeysDown();

    auto press = [&](SDL_GameControllerButton b) {
        SDL_JoystickSetVirtualButton(pad, b, 1);
        backend->PollEvents(engine);
        SDL_JoystickSetVirtualButton(pad, b, 0);
        backend->PollEvents(engine);
    };
    for (auto b : {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                   SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A,
                   SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_X})
        press(b);
    EXPECT_EQ(KeysDown(),
              (std::vector<KeyCode>{KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                    KeyCode::DownArrow, KeyCode::Space, KeyCode::Escape, KeyCode::Pause}));

    // The stick: a lean presses an arrow once, a small drift keeps it, the centre lets go.
    auto lean = [&](SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(pad, axis, value);
        backend->PollEvents(engine);
    };
    lean(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    lean(SDL_CONTROLLER_AXIS_LEFTX, -12000);
    EXPECT_EQ(KeysDown(), std::vector<KeyCode>{KeyCode::LeftArrow});
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    lean(SDL_CONTROLLER_AXIS_LEFTX, 0);
    lean(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(KeysDown(), std::vector<KeyCode>{KeyCode::RightArrow});
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));

    // Unplugged with the stick leaning: gone, and its arrow let go.
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    backend->PollEvents(engine);
    KeysDown();
    EXPECT_EQ(backend->gamepadCount(), 0u);
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
    Input::Reset();
}

// The width and height a PNG's header gives.
std::pair<int, int> PngSize(const std::filesystem::path& a_oPath) {
    std::ifstream in(a_oPath, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof(header));
    auto be = [&](int a_nAt) {
        return header[a_nAt] << 24 | header[a_nAt + 1] << 16 | header[a_nAt + 2] << 8 | header[a_nAt + 3];
    };
    return {be(16), be(20)};
}

TEST(DesktopWindowState, TheGamesWindowOpensAtTheSizeTheLastRunLeftAndABadFileIsReset) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kestrova-window-state-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string game = std::string(KESTROVA_BINARY) + " --frames 5 --data-dir " + dir.string();
    const std::filesystem::path shot = dir / "shot.png", state = dir / "Kestrova" / "Window.json";
    ASSERT_EQ(std::system((game + " --window 500x800").c_str()), 0);
    ASSERT_EQ(std::system((game + " --screenshot " + shot.string()).c_str()), 0);
    EXPECT_EQ(PngSize(shot), (std::pair{500, 800}));
    std::ofstream(state) << "{\"x\": 1, \"width\": 99999}";
    const std::filesystem::path err = dir / "stderr.txt";
    ASSERT_EQ(std::system((game + " --screenshot " + shot.string() + " 2>" + err.string()).c_str()), 0);
    EXPECT_NE(PngSize(shot), (std::pair{500, 800})); // the default place
    std::ifstream warning(err);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(warning), {}).find("Window.json"),
              std::string::npos);
    std::ifstream rewritten(state);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(rewritten), {}).find("\"fullScreen\": false"),
              std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace
