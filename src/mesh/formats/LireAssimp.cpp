/*
 * Opens the file with a fresh Assimp importer, asks for triangulated faces with every node
 * placement baked into the vertices, and flattens all meshes into one list of three vertices per
 * triangle, in mesh and face order.
 */
#include "mesh/formats/LireAssimp.h"

#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <assimp/Importer.hpp>

#include "mesh/formats/ErreurFormat.h"

namespace tarvel {

Triangles LireTrianglesAssimp(const std::string& chemin) {
    Assimp::Importer importeur;
    importeur.SetPropertyBool(AI_CONFIG_IMPORT_COLLADA_IGNORE_UP_DIRECTION, true);
    const aiScene* scene =
        importeur.ReadFile(chemin, aiProcess_Triangulate | aiProcess_PreTransformVertices | aiProcess_SortByPType);
    // A scene flagged incomplete is refused like a missing one, with the importer's own message as
    // the reason.
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) throw ErreurFormat(importeur.GetErrorString());
    Triangles t;
    for (unsigned k = 0; k < scene->mNumMeshes; ++k) {
        const aiMesh& m = *scene->mMeshes[k];
        for (unsigned f = 0; f < m.mNumFaces; ++f) {
            if (m.mFaces[f].mNumIndices != 3) continue;
            for (unsigned s = 0; s < 3; ++s) {
                const aiVector3D& v = m.mVertices[m.mFaces[f].mIndices[s]];
                t.push_back({v.x, v.y, v.z});
            }
        }
    }
    return t;
}

}  // namespace tarvel
