#pragma once

/// Marks the component of something that never tilts, such as a fighter: the facings worked out for it stay level.
class IUpright
{
public:
    virtual ~IUpright() = default;
};
