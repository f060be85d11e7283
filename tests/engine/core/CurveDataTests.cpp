/*
 * Loads curves and gradients from the JSON forms in which they can be written, samples them at
 * 0.25, then writes them out and loads them again to see that nothing is lost. The component
 * exists only to carry one of each through the scene loader.
 */
#include "engine/core/math/Curve.h"
#include "engine/core/math/Gradient.h"

#include "support/WorldTest.h"

namespace
{
struct Ramps : Component
{
    static void Describe(Fields<Ramps>& i_Fields) { i_Fields.Add("Size", &Ramps::Size).Add("Tint", &Ramps::Tint); }

    Curve Size;
    Gradient Tint;
};
REGISTER_TYPE(Ramps);
}

using CurveData = WorldTest;

TEST_F(CurveData, EveryAuthoredFormLoadsAndBadKeysAreReported)
{
    const auto load = [&](const char* i_Size, const char* i_Tint) {
        return Spawn(fmt::format(R"({{"Ramps": {{"Size": {}, "Tint": {}}}}})", i_Size, i_Tint))->GetComponent<Ramps>();
    };
    const struct
    {
        const char *Size, *Tint;
        float SizeAtQuarter, RedAtQuarter;
    } cases[] = {
        {"3", "[0.2, 0, 0]", 3.0f, 0.2f},
        {"[[1, 1], [0, 0]]", R"(["#000000", "#FF0000", "#000000"])", 0.15625f, 0.5f},
        {"[[0, 0, 1], [1, 1, 1, 0]]", R"([[0.5, "#FF0000"], [1, "#000000"]])", 0.25f, 1.0f},
        {R"({"Linear": [[0, 0], [0.5, 4], [1, 0]]})", R"("#000000")", 2.0f, 0.0f},
    };
    for (const auto& row : cases)
    {
        const Ramps* ramps = load(row.Size, row.Tint);
        EXPECT_FLOAT_EQ(ramps->Size.Evaluate(0.25f), row.SizeAtQuarter) << row.Size;
        EXPECT_FLOAT_EQ(ramps->Tint.Evaluate(0.25f).r, row.RedAtQuarter) << row.Tint;

        // The dumped strings are temporaries, which live until this whole statement ends, so the
        // pointers stay valid during the load.
        const Ramps* again = load(WriteValue(ramps->Size).Dump().c_str(), WriteValue(ramps->Tint).Dump().c_str());
        EXPECT_EQ(again->Size, ramps->Size);
        EXPECT_EQ(again->Tint, ramps->Tint);
    }

    // A key without a value and a time that isn't a number: one error each.
    load("[[0]]", R"([["soon", "#000000"]])");
    EXPECT_EQ(TakeErrors().size(), 2u);
}
