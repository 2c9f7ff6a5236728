// The tree variable types of the bots' tasks: each holds one value and converts from a plain one.
// References to scene objects are weak, so a destroyed target reads as missing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/services/bt/SharedVariable.h"

namespace vg {

class BotEssensials;
class CombatCharacter;
class PathMovement;
class PredefinedPath;
class PredefinedPathObject;
class ResourceGenerator;

using SharedBotEssensials = Shared<std::shared_ptr<const BotEssensials>>;
using SharedCombatCharacter = Shared<Ref<CombatCharacter>>;
using SharedPathMovement = Shared<Ref<PathMovement>>;
using SharedPredefinedPath = Shared<std::shared_ptr<const PredefinedPath>>;
using SharedPredefinedPathObject = Shared<Ref<PredefinedPathObject>>;
using SharedResourceGenerator = Shared<Ref<ResourceGenerator>>;
template <typename T>
using SharedList = Shared<std::vector<T>>;
using SharedPredefinedPathObjectList = SharedList<Ref<PredefinedPathObject>>;

// The runtime's own kinds the tasks use.
using SharedFloat = Shared<float>;
using SharedVector3 = Shared<Vector3>;
using SharedLayerMask = Shared<LayerMask>;
using SharedGameObject = Shared<Ref<GameObject>>;
using SharedGameObjectList = Shared<std::vector<Ref<GameObject>>>;
using SharedTransformList = Shared<std::vector<TransformRef>>;

// The no-position value of position variables.
Vector3 NoPosition();
bool IsNoPosition(Vector3 position);

}  // namespace vg
