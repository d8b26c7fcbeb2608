#include "mesh/formats/LireCao.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <IGESControl_Reader.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <utility>

#include "mesh/formats/ErreurFormat.h"

namespace tarvel {

namespace {

// Curved faces are also cut finer than this angle between neighbouring
// facets (radians), so that a large, gently curved face keeps its look.
constexpr double kDeviationAngulaire = 0.5;

// The readers report their progress on the standard output, which belongs to
// our own log (the batch runner's console): their messages go nowhere.
void TaireMessages() {
    static const bool fait = [] {
        Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
        return true;
    }();
    (void)fait;
}

TopoDS_Shape Forme(XSControl_Reader& lecteur, const std::string& chemin) {
    if (lecteur.ReadFile(chemin.c_str()) != IFSelect_RetDone) throw ErreurFormat("fichier mal formé");
    lecteur.TransferRoots();
    TopoDS_Shape forme = lecteur.OneShape();
    if (forme.IsNull()) throw ErreurFormat("aucune forme à lire");
    return forme;
}

void AjouterFace(const TopoDS_Face& face, Triangles& t) {
    TopLoc_Location lieu;
    const Handle(Poly_Triangulation) maillage = BRep_Tool::Triangulation(face, lieu);
    if (maillage.IsNull()) return;
    const gp_Trsf placement = lieu.Transformation();
    // A reversed face's triangles are given with the surface's own normal.
    const bool inverse = face.Orientation() == TopAbs_REVERSED;
    for (int i = 1; i <= maillage->NbTriangles(); ++i) {
        int a = 0, b = 0, c = 0;
        maillage->Triangle(i).Get(a, b, c);
        if (inverse) std::swap(b, c);
        for (int n : {a, b, c}) {
            const gp_Pnt p = maillage->Node(n).Transformed(placement);
            t.push_back({p.X(), p.Y(), p.Z()});
        }
    }
}

Triangles Tesseller(const TopoDS_Shape& forme, double tolerance) {
    BRepMesh_IncrementalMesh decoupe(forme, tolerance, false, kDeviationAngulaire, false);
    Triangles t;
    for (TopExp_Explorer e(forme, TopAbs_FACE); e.More(); e.Next()) AjouterFace(TopoDS::Face(e.Current()), t);
    return t;
}

}  // namespace

Triangles LireTrianglesCao(const std::string& chemin, FormatCao format, double tolerance) {
    TaireMessages();
    try {
        if (format == FormatCao::Step) {
            STEPControl_Reader lecteur;
            return Tesseller(Forme(lecteur, chemin), tolerance);
        }
        IGESControl_Reader lecteur;
        return Tesseller(Forme(lecteur, chemin), tolerance);
    } catch (const Standard_Failure& e) {
        throw ErreurFormat(e.GetMessageString());
    }
}

}  // namespace tarvel

#if defined(__SANITIZE_ADDRESS__)
// OpenCASCADE keeps the tables of its readers and writers (selection editors,
// entity maps) until the process ends and never frees them: the leak check
// of a sanitized build leaves blocks allocated inside its libraries alone.
// Defined here so that every program able to read these files has it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libTKernel.so\nleak:libTKXSBase.so\nleak:libTKSTEP\nleak:libTKIGES.so\n";
}
#endif
