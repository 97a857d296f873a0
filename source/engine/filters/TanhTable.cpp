#include "engine/filters/TanhTable.h"

#include <algorithm>

float tanhSample (float x)
{
    return std::tanh (x);
}

TanhTable::TanhTable() noexcept
{
    // Point i sits at -limit + 2 limit i / (numPoints - 1), computed in this order in single
    // precision as the framework's table does.
    for (int i = 0; i < numPoints; ++i)
    {
        const auto x = -limit + ((limit + limit) * (float) i) / (float) (numPoints - 1);
        values[i] = tanhSample (std::clamp (x, -limit, limit));
    }

    values[numPoints] = values[numPoints - 1];
}
