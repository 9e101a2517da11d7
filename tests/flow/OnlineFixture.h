// A game scene that starts up as the game's does, with the run's local online backend bound as
// the app binds it (its poller on an object that survives scene loads) and an operator's view of
// backend.db beside it.
#pragma once

#include "StartupFixture.h"
#include "engine/services/BackendStore.h"
#include "engine/services/LocalBackend.h"
#include "services/BackendManager.h"
#include "services/BackendRealTimeDatabaseManager.h"

#include <sqlite3.h>

namespace onlinetest {

struct OnlineScene : startuptest::StartupScene {
    engine::LocalBackend backend{
        dispatcher, folders.data / "backend.db",
        engine::BackendRules{.writtenByTheirUser = {"users"}, .writtenByOperators = {"goodiesToGrant"}}};
    engine::BackendStore operatorStore{folders.data / "backend.db", engine::BackendStore::Role::Operator};

    OnlineScene()
    {
        tarvo::BackendManager::Bind(&backend);
        engine::GameObject& holder = scene.CreateObject("Backend");
        holder.AddComponent<engine::LocalBackendPoller>().backend = &backend;
        scene.MakePersistent(holder);
    }
    ~OnlineScene() { tarvo::BackendManager::Bind(nullptr); }
    OnlineScene(const OnlineScene&) = delete;
    OnlineScene& operator=(const OnlineScene&) = delete;

    // Frames in which the backend's worker answers, as headless frames wait for it.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            backend.WaitForWorker();
            dispatcher.Drain();
            Step();
        }
    }
    std::string Id() const { return tarvo::PlayerData::BackendAuthUserId(); }
    std::optional<std::string> UserRecord()
    {
        std::string error;
        return operatorStore.UserValue("users/" + Id(), error);
    }
    // The operator takes the record away, so the next write shows.
    void ForgetUserRecord()
    {
        sqlite3* db = nullptr;
        sqlite3_open((folders.data / "backend.db").c_str(), &db);
        sqlite3_exec(db, "DELETE FROM user_values", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    void Grant(const std::string& text)
    {
        bool replaced = false;
        std::string error;
        operatorStore.PutOperatorValue("goodiesToGrant/" + Id(), text, 1, replaced, error);
    }
    std::optional<engine::OperatorValue> Mailbox()
    {
        std::string error;
        return operatorStore.GetOperatorValue("goodiesToGrant/" + Id(), error);
    }
};

} // namespace onlinetest
