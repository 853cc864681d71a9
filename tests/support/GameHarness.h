#pragma once
// The game scene run in-process, headless, in fixed 1/60 s frames, as the app runs it
// (components registered, tables loaded, the run initialised, a fresh data folder): for
// tests and benchmarks that reach into the game scene manager.
#include "data/codec/CMessagePackRegister.h"
#include "data/storage/CSaveQueue.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "framework/base/FrameworkComponents.h"
#include "framework/popup/CPopup.h"
#include "framework/scene/CSceneManager.h"
#include "framework/scene/FuncScene.h"
#include "game/GameComponents.h"
#include "game/block/FuncBlock.h"
#include "game/scene/CGameSceneManager.h"
#include "game/scene/GameStateQuery.h"
#include "platform/headless/NullAudio.h"
#include "platform/headless/NullRenderer.h"
#include "tables/CLanguage.h"
#include "tables/CStringTable.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"
#include "tables/TablesComponents.h"

#include <filesystem>
#include <memory>
#include <string>

class GameHarness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // A fresh data folder under the system's temporary folder, removed afterwards.
    // With a_bIsRender each frame is also drawn, to a renderer that draws nothing.
    explicit GameHarness(const std::string& a_oName, bool a_bIsRender = false)
        : m_oDataDir(std::filesystem::temp_directory_path() / ("kestrova-game-" + a_oName)) {
        CSaveQueue::Instance().Flush();
        std::filesystem::remove_all(m_oDataDir);
        eng::Application::SetAssetPath(KESTROVA_SOURCE_DIR "/assets");
        eng::Application::SetPersistentDataPath(m_oDataDir.string());
        eng::Random::Seed(1);
        eng::AudioDevice::SetCurrent(&m_oAudio);
        CMessagePackRegister::RegisterMessagePack();
        RegisterFrameworkComponents();
        RegisterTablesComponents();
        RegisterGameComponents();
        CSceneManager::ResetRunState();
        m_oEngine = std::make_unique<eng::Engine>();
        m_oEvents = std::make_unique<eng::EventSystem>();
        m_oEngine->AddSystem(m_oEvents.get());
        if (a_bIsRender) {
            eng::Renderer::SetCurrent(&m_oRenderer);
            m_oRendering = std::make_unique<eng::RenderSystem>();
            m_oEngine->AddSystem(m_oRendering.get());
        }
    }
    ~GameHarness() {
        m_oEngine->Quit();
        m_oEngine->RemoveSystem(m_oEvents.get());
        if (m_oRendering) m_oEngine->RemoveSystem(m_oRendering.get());
        m_oEngine.reset();
        eng::Renderer::SetCurrent(nullptr);
        eng::AudioDevice::SetCurrent(nullptr);
        CSaveQueue::Instance().Flush();
        std::error_code error;
        std::filesystem::remove_all(m_oDataDir, error);
    }

    // Opens the game scene; without a_bIsInit as if the application had not been set up.
    void Open(bool a_bIsInit = true) {
        const std::string scene(KDefine::B_SCENE_NAME_GAME);
        CSceneManager::IsAwake = true;
        CSceneManager::AwakeSceneName = scene;
        if (a_bIsInit) {
            CValueTable::Instance()->Reset();
            CValueTable::Instance()->LoadValuesFromRes(
                std::string(KDefine::U_TABLE_PATH_G_COMMON_VALUE_TABLE));
            CStringTable::Instance()->LoadStringsFromRes(
                CLanguage::GetLocalizedStringTablePath(CLanguage::ENGLISH));
            CSceneManager::IsInit = CSceneManager::IsSetup = true;
        }
        m_oEngine->LoadSceneNow(scene);
        Step();
    }
    // Opens the game scene and starts a new game: the boost choice closes without a boost.
    CGameSceneManager* OpenNewGame() {
        Open();
        if (auto* popup = Func::FindComponent<CPopup>(KDefine::GS_OBJ_NAME_BOOST_ITEM_POPUP)) {
            StepUntil([popup] { return popup->IsShow; }, 120);
            popup->ClosePopup();
        }
        CGameSceneManager* game = Game();
        StepUntil([game] { return !game || game->GameState() == EGameState::PLAY; }, 120);
        Step();
        return game;
    }

    void Step(int a_nFrames = 1) {
        for (int i = 0; i < a_nFrames; ++i)
            m_oEngine->Step(kFrame);
    }
    template <typename Condition>
    int StepUntil(Condition a_oCondition, int a_nMaxFrames = 1200) {
        int frames = 0;
        while (!a_oCondition() && frames < a_nMaxFrames) {
            Step();
            ++frames;
        }
        return frames;
    }

    CGameSceneManager* Game() const { return Func::FindGameSceneManager(); }
    eng::Engine& engine() { return *m_oEngine; }
    const std::filesystem::path& dataDir() const { return m_oDataDir; }

    // Puts a resting block on a cell of the board (rows from 0 at the base); returns its
    // block in the board model.
    static int PutBlock(CGameSceneManager* a_oGame, int a_nCol, int a_nRow, EBlockType a_eValue,
                        EBlockKinds a_eKinds = EBlockKinds::NORMAL) {
        return a_oGame->PlaceBlock(a_nCol, a_nRow, a_eValue, a_eKinds);
    }
    // The board model's block on a cell, if any.
    static const STBoardBlock* BlockAt(const CGameSceneManager* a_oGame, int a_nCol, int a_nRow) {
        const CBoardModel& board = a_oGame->Board();
        return board.Block(board.FindBlockAt({Board::ColumnX(a_nCol), Board::RowY(a_nRow), 0}));
    }

private:
    std::filesystem::path m_oDataDir;
    eng::NullAudio m_oAudio;
    eng::NullRenderer m_oRenderer;
    std::unique_ptr<eng::RenderSystem> m_oRendering;
    std::unique_ptr<eng::Engine> m_oEngine;
    std::unique_ptr<eng::EventSystem> m_oEvents;
};
