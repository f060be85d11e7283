#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <optional>
#include <string_view>

// An enumeration gets its names from `BOOST_DESCRIBE_ENUM(eKind, A, B)` beside it (`BOOST_DESCRIBE_NESTED_ENUM` inside
// a class).

struct Enumerator
{
    std::string_view Name;
    long long Value;
};

template <class E>
inline constexpr auto Enumerators = []<template <class...> class List, class... D>(List<D...>) {
    return std::array<Enumerator, sizeof...(D)>{Enumerator{D::name, static_cast<long long>(D::value)}...};
}(boost::describe::describe_enumerators<E>());

/// Empty for a value that has no name.
template <class E>
constexpr std::string_view EnumName(E i_Value)
{
    for (const Enumerator& entry : Enumerators<E>)
        if (entry.Value == static_cast<long long>(i_Value))
            return entry.Name;
    return {};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view i_Name)
{
    for (const Enumerator& entry : Enumerators<E>)
        if (entry.Name == i_Name)
            return static_cast<E>(entry.Value);
    return std::nullopt;
}
