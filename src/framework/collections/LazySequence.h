#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace RavixSDK::RavixLinqExtensions
{
/// A sequence that reads nothing until it is walked, and then reads its sources afresh each time.
template <class T>
class LazySequence
{
public:
    /// Gives the next element of one walk, or none at its end.
    using Cursor = std::function<std::optional<T>()>;

    class Iterator
    {
    public:
        explicit Iterator(Cursor i_Cursor) : m_Cursor(std::move(i_Cursor)), m_Element(m_Cursor()) {}

        const T& operator*() const { return *m_Element; }
        void operator++() { m_Element = m_Cursor(); }
        bool operator==(std::default_sentinel_t) const { return !m_Element; }

    private:
        Cursor m_Cursor;
        std::optional<T> m_Element;
    };

    /// From a value, a function that gives one, or a sequence. A named sequence is borrowed and a temporary one kept.
    template <class Source>
    static LazySequence Of(Source&& i_Source)
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<Source>, LazySequence>)
            return i_Source;
        else if constexpr (std::is_invocable_r_v<T, Source>)
            return once(i_Source);
        else if constexpr (std::is_convertible_v<Source, T>)
            return once([value = T(i_Source)] { return value; });
        else if constexpr (std::is_lvalue_reference_v<Source>)
            return over(&i_Source);
        else
            return over(std::make_shared<Source>(std::forward<Source>(i_Source)));
    }

    LazySequence Then(LazySequence i_Rest) const
    {
        return LazySequence([first = m_Start, rest = std::move(i_Rest.m_Start)]() -> Cursor {
            return [cursor = first(), rest = rest]() mutable {
                std::optional<T> element = cursor();
                if (element || !rest)
                    return element;
                cursor = std::exchange(rest, nullptr)();
                return cursor();
            };
        });
    }

    Cursor Start() const { return m_Start(); }
    Iterator begin() const { return Iterator(Start()); }
    std::default_sentinel_t end() const { return {}; }

private:
    explicit LazySequence(std::function<Cursor()> i_Start) : m_Start(std::move(i_Start)) {}

    static LazySequence once(std::function<T()> i_Function)
    {
        return LazySequence([i_Function]() -> Cursor {
            return [i_Function, isDone = false]() mutable {
                return std::exchange(isDone, true) ? std::nullopt : std::optional<T>(i_Function());
            };
        });
    }

    template <class Pointer>
    static LazySequence over(Pointer i_Source)
    {
        return LazySequence([i_Source]() -> Cursor {
            return [i_Source, at = std::begin(*i_Source)]() mutable {
                return at == std::end(*i_Source) ? std::nullopt : std::optional<T>(*at++);
            };
        });
    }

    std::function<Cursor()> m_Start;
};

template <class Sequence>
using LazyOf = LazySequence<std::remove_cvref_t<decltype(*std::begin(std::declval<Sequence&>()))>>;

/// The sequence, then a value, a function's result or another sequence.
template <class Sequence, class Extra>
LazyOf<Sequence> Append(Sequence&& i_Self, Extra&& i_Append)
{
    using Lazy = LazyOf<Sequence>;
    return Lazy::Of(std::forward<Sequence>(i_Self)).Then(Lazy::Of(std::forward<Extra>(i_Append)));
}

template <class Sequence, class Extra>
LazyOf<Sequence> Append(Sequence&& i_Self, bool i_Condition, Extra&& i_Append)
{
    auto self = LazyOf<Sequence>::Of(std::forward<Sequence>(i_Self));
    return i_Condition ? Append(self, std::forward<Extra>(i_Append)) : self;
}

/// A value, a function's result or another sequence, then the sequence.
template <class Sequence, class Extra>
LazyOf<Sequence> PrependIf(Sequence&& i_Self, bool i_Condition, Extra&& i_Prepend)
{
    using Lazy = LazyOf<Sequence>;
    Lazy self = Lazy::Of(std::forward<Sequence>(i_Self));
    return i_Condition ? Lazy::Of(std::forward<Extra>(i_Prepend)).Then(self) : self;
}

/// With a function the result is a cursor, good for one pass.
template <class Sequence, class Extra>
auto Prepend(Sequence&& i_Self, Extra&& i_Prepend)
{
    auto joined = PrependIf(std::forward<Sequence>(i_Self), true, std::forward<Extra>(i_Prepend));
    if constexpr (std::is_invocable_v<Extra>)
        return joined.Start();
    else
        return joined;
}
}
