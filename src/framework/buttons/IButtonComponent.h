#pragma once

namespace RavixSDK
{
/// A part of a `BasicButton`, on its object or below. It hears only what an interactable button hears.
class IButtonComponent
{
public:
    virtual void OnClick() = 0;
    virtual void OnUp() = 0;
    virtual void OnDown() = 0;

protected:
    virtual ~IButtonComponent() = default;
};
}
