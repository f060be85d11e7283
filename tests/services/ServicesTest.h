/*
 * Lets the tests of outside services press buttons by path, keep their data over a restart and
 * read the analytics file back as lines.
 */
#pragma once

#include "engine/core/Files.h"
#include "engine/ui/events/PointerHandlers.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <sstream>

/// A world for the outside services.
class ServicesTest : public WorldTest
{
protected:
    void Click(std::string_view i_Path)
    {
        const SceneObject* button = Scene::FindObject(i_Path);
        // A failed assertion here leaves Click alone, and the calling test goes on with its next
        // step.
        ASSERT_TRUE(button && button->IsActiveInHierarchy()) << i_Path;
        button->GetComponent<IPointerClickHandler>()->OnPointerClick({});
        Step(2);
    }

    void KeepData()
    {
        // The folder goes into the options first, since the restart puts them to use.
        m_Options.DataFolder = TempFolder();
        Restart();
    }

    std::vector<std::string> AnalyticsLines()
    {
        std::istringstream file(Files::Read(TempFolder() + "/analytics.jsonl").value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }
};
