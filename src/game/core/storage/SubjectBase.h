#pragma once

#include "game/core/storage/SaveHelper.h"

namespace tarnline {

/// A record is shared: whoever keeps one from before a reload keeps the old one, safely.
template <class T>
struct DataStore {
    std::shared_ptr<T> Data;
};

/// Owns one stored record. It loads when the component starts, and is written whole on every change.
template <class T>
class SubjectBase : public Component {
public:
    void Describe(Fields& fields) override { fields("subjectKey", subjectKey); }

    void Load() {
        LoadWithoutEvent();
        OnLoadComplete();
        isInitialized = true;
    }

    /// A record that is absent or damaged gives way to the first-run one.
    void LoadWithoutEvent() {
        subjectData = {GetDataByKey(subjectKey)};
        if (!subjectData.Data) ZeroizeData();
    }

    void Save() { Prefs::SetString(subjectKey, SaveHelper::Serialize(Held())); }

    void UpdateData(std::shared_ptr<T> updatedData) {
        subjectData.Data = std::move(updatedData);
        Save();
    }

    /// Null before the first load.
    const std::shared_ptr<T>& GetData() const { return subjectData.Data; }

    static bool HasKey(std::string_view key) { return Prefs::HasKey(key); }

    /// Reads a record without holding it. Null when it is absent or damaged.
    static std::shared_ptr<T> GetDataByKey(const std::string& key) {
        std::optional<T> record = SaveHelper::Load<T>(key);
        return record ? std::make_shared<T>(std::move(*record)) : nullptr;
    }

protected:
    void Start() override { Load(); }

    virtual void OnLoadComplete() = 0;
    /// Builds the first-run record, and stores it with `UpdateData`.
    virtual void ZeroizeData() = 0;

    /// The record, loaded first if need be.
    T& Held() {
        if (!subjectData.Data) Load();
        return *subjectData.Data;
    }

    std::string subjectKey;
    DataStore<T> subjectData;
    bool isInitialized = false;
};

}  // namespace tarnline
