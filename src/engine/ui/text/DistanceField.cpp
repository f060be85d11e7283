#include "engine/ui/text/DistanceField.h"

#include "engine/core/JobThreads.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>

namespace
{
constexpr float Far = 1e12f;

/// The exact squared distance transform, as the lower envelope of one parabola for each sample.
class DistanceTransform
{
public:
    DistanceTransform(int i_Width, int i_Height)
        : m_Width(i_Width), m_Height(i_Height), m_Samples(std::max(i_Width, i_Height)), m_Roots(m_Samples.size()),
          m_Starts(m_Samples.size() + 1)
    {
    }

    void Apply(std::vector<float>& o_Grid)
    {
        for (int x = 0; x < m_Width; ++x)
            applyToLine(&o_Grid[x], m_Height, m_Width);
        for (int y = 0; y < m_Height; ++y)
            applyToLine(&o_Grid[y * m_Width], m_Width, 1);
    }

private:
    void applyToLine(float* o_Line, int i_Count, int i_Stride)
    {
        // A line all inside or all outside, as in the margin round a glyph, stays as it is.
        bool isEven = true;
        for (int i = 1; i < i_Count && isEven; ++i)
            isEven = o_Line[i * i_Stride] == o_Line[0];
        if (isEven && (o_Line[0] == 0.0f || o_Line[0] == Far))
            return;
        m_Samples[0] = o_Line[0];
        m_Roots[0] = 0;
        m_Starts[0] = -Far;
        m_Starts[1] = Far;
        for (int i = 1, last = 0; i < i_Count; ++i)
        {
            m_Samples[i] = o_Line[i * i_Stride];
            float crossing = 0.0f;
            do
            {
                const int root = m_Roots[last];
                crossing = (m_Samples[i] - m_Samples[root] + float(i * i - root * root)) / float(2 * (i - root));
            } while (crossing <= m_Starts[last] && --last >= 0);
            m_Roots[++last] = i;
            m_Starts[last] = crossing;
            m_Starts[last + 1] = Far;
        }
        for (int i = 0, part = 0; i < i_Count; ++i)
        {
            while (m_Starts[part + 1] < float(i))
                ++part;
            const int root = m_Roots[part];
            o_Line[i * i_Stride] = m_Samples[root] + float((i - root) * (i - root));
        }
    }

    int m_Width;
    int m_Height;
    std::vector<float> m_Samples;
    std::vector<int> m_Roots;
    std::vector<float> m_Starts;
};
}

std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> i_Coverage, int i_Width, int i_Height, float i_Spread)
{
    std::vector<float> toInside(i_Coverage.size());
    std::vector<float> toOutside(i_Coverage.size());
    for (size_t i = 0; i < i_Coverage.size(); ++i)
    {
        // A partly covered pixel tells how far from its centre the edge passes.
        const float offset = 0.5f - float(i_Coverage[i]) / 255.0f;
        toInside[i] = i_Coverage[i] == 0 ? Far : offset > 0.0f ? offset * offset : 0.0f;
        toOutside[i] = i_Coverage[i] == 255 ? Far : offset < 0.0f ? offset * offset : 0.0f;
    }
    // The two transforms are apart, so the one to the outside is made on another thread meanwhile.
    static JobThreads s_Helper(1);
    auto outsideDone = std::make_shared<std::promise<void>>();
    std::future<void> outside = outsideDone->get_future();
    s_Helper.Add([&toOutside, i_Width, i_Height, outsideDone] {
        DistanceTransform(i_Width, i_Height).Apply(toOutside);
        outsideDone->set_value();
    });
    DistanceTransform(i_Width, i_Height).Apply(toInside);
    outside.wait();

    const int width = i_Width / 2;
    std::vector<uint8_t> field(size_t(width) * (i_Height / 2));
    for (size_t i = 0; i < field.size(); ++i)
    {
        const size_t corner = (i / width * i_Width + i % width) * 2;
        float sum = 0.0f;
        for (const size_t sample : {corner, corner + 1, corner + i_Width, corner + i_Width + 1})
            sum += std::sqrt(toOutside[sample]) - std::sqrt(toInside[sample]);
        const float distance = sum / 8.0f; // The mean of four samples, in pixels twice as large.
        field[i] = uint8_t(std::lround(std::clamp(0.5f + 0.5f * distance / i_Spread, 0.0f, 1.0f) * 255.0f));
    }
    return field;
}
