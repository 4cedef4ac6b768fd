#pragma once

#include <optional>

#include "engine/storage/Prefs.h"
#include "engine/storage/Xml.h"
#include "game/Prelude.h"

namespace tarnline {

/// Records as XML text in the preference store.
struct SaveHelper {
    template <class T>
    static std::string Serialize(const T& toSerialize) {
        return engine::ToXml(toSerialize);
    }

    /// Throws an `XmlError` for damaged text.
    template <class T>
    static T Deserialize(std::string_view toDeserialize) {
        return engine::FromXml<T>(toDeserialize);
    }

    /// Nothing when the key is absent or its record is damaged. Damage is reported and the text is kept under another
    /// key, so the caller is free to start afresh. A record may name a `Validate` that throws for impossible values.
    template <class T>
    static std::optional<T> Load(const std::string& key) {
        if (!Prefs::HasKey(key)) return std::nullopt;
        try {
            T record = Deserialize<T>(Prefs::GetString(key));
            if constexpr (requires { record.Validate(); }) record.Validate();
            return record;
        } catch (const std::runtime_error& error) {
            SetAside(key, error.what());
            return std::nullopt;
        }
    }

    /// Reports the value under `key` as damaged, and copies it as it is to "<key>.damaged", or "<key>.damaged2" and so
    /// on, unless one of them holds it already.
    static void SetAside(const std::string& key, std::string_view reason);
};

}  // namespace tarnline
