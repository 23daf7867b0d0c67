#include "ZEMMathTransformation.h"

ZEMMathTransformation::ZEMMathTransformation()
    : _matrix{1, 0, 0, 0, 1, 0, 0, 0, 1}, _translation{0, 0, 0} {}

ZEMMathTransformation::ZEMMathTransformation(const std::array<double, 9>& matrix,
                                             const std::array<double, 3>& translation)
    : _matrix(matrix), _translation(translation) {}

bool ZEMMathTransformation::IsIdentity() const { return *this == ZEMMathTransformation(); }
