/*
 * Prints vectors as bracketed components, for example (1, 2.5, 0); the stream's own settings
 * decide the precision of the floats.
 */
#include "engine/core/Vector.h"

namespace vg {

std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    return out << "(" << v.x << ", " << v.y << ")";
}
std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
std::ostream& operator<<(std::ostream& out, const Vector3Int& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

}  // namespace vg
