#pragma once

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/data/Fields.h"

/// A dictionary that can be an authored field. It is written as two parallel lists,
/// `{"m_KeyData": [...], "m_ValueData": [...]}`, or, more briefly, as a list of pairs: `[[key, value], ...]`.
/// Of a key that is listed twice the last value counts.
template <class TKey, class TValue>
class SerializedDictionary : public OrderedMap<TKey, TValue>
{
public:
    using OrderedMap<TKey, TValue>::OrderedMap;

    static void Describe(Fields<SerializedDictionary>& i_Fields)
    {
        i_Fields.Add("m_KeyData", &SerializedDictionary::m_KeyData)
            .Add("m_ValueData", &SerializedDictionary::m_ValueData);
    }

    void OnBeforeSave()
    {
        m_KeyData.clear();
        m_ValueData.clear();
        for (const auto& [key, value] : *this)
        {
            m_KeyData.push_back(key);
            m_ValueData.push_back(value);
        }
    }

    void OnAfterLoad()
    {
        this->Clear();
        for (size_t i = 0; i < std::min(m_KeyData.size(), m_ValueData.size()); ++i)
            this->Set(m_KeyData[i], m_ValueData[i]);
        if (m_KeyData.size() > m_ValueData.size())
            Log::Error("A dictionary has {} keys but only {} values", m_KeyData.size(), m_ValueData.size());
    }

    void FromShorthand(const DataReader& i_Data)
    {
        if (!i_Data.Expect(i_Data.Value().IsArray(), "a list of pairs"))
            return;
        m_KeyData.clear();
        m_ValueData.clear();
        for (size_t i = 0; i < i_Data.Value().Size(); ++i)
        {
            const DataReader pair = i_Data.Item(i);
            if (!pair.Expect(pair.Value().IsArray() && pair.Value().Size() == 2, "[key, value]"))
                continue;
            Codec<TKey>::Load(m_KeyData.emplace_back(), pair.Item(0));
            Codec<TValue>::Load(m_ValueData.emplace_back(), pair.Item(1));
        }
    }

private:
    /// Stale between a load and the next save.
    std::vector<TKey> m_KeyData;
    std::vector<TValue> m_ValueData;
};
