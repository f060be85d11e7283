/*
 * Declares a component that holds one canvas handle and does its work on creation, in the
 * execution order set aside for forcing project settings.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/services/ExecutionOrder.h"

class Canvas;

namespace SelvorSDKSlim::ProjectValidator
{
/// Has the UI camera draw a canvas.
class UiCameraCanvasBinder : public Component
{
public:
    static constexpr ExecutionOrderAttribute ExecutionOrder{eExecutionOrder::ForceProjectSettings};

    static void Describe(Fields<UiCameraCanvasBinder>& i_Fields);

    void OnCreated() override;

private:
    Handle<Canvas> m_Canvas;
};
}
