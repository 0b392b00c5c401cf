// Records for tools that show a component's settings. The app itself reads none of them.
#pragma once

#include <string>
#include <variant>

namespace MirvoFramework {

/// The developers' note of what is left to do.
struct ListaTODO {
    std::string todo;
};

/// Where an importing tool finds the framework's files.
struct MirvoImporter {
    static inline std::string percorsoFramework = "MirvoFramework";
    static inline std::string cartellaScripts = "Scripts";
    static inline std::string cartellaSprite = "Sprite";
};

/// How a field is to be shown. Those called stackable combine with each other.
namespace Attributi {

// When it may be edited. Otherwise it is hidden or, with `rendiReadOnly`, only shown.

struct EnableIf {
    std::string condizione;
    bool rendiReadOnly = false;
};
struct EnableInEditMode {
    bool rendiReadOnly = false;
};
struct EnableInPlayMode {
    bool rendiReadOnly = false;
};
struct ReadOnly {};
struct ReadOnlyInEditMode {};
struct ReadOnlyInPlayMode {};

// Words beside it

struct Error {
    std::string messaggio;
};
struct Warning {
    std::string messaggio;
};
struct Info {
    std::string messaggio;
};
struct Etichetta {
    std::string messaggio;
};
struct Label {
    std::string nomeEtichetta;
};
struct NoLabel {};
struct Bold {};
struct BoldIfSelected {};
struct HeaderStackable {
    std::string messaggio;
    int dimensione = 0;
    bool bold = false;
};
struct TooltipStackable {
    std::string tooltip;
};

// Its place

struct SpaceStackable {
    int altezza = 0;
};
struct LineHorizontal {
    int livelloIndentazione = 0;
};
struct LineHorizontalStackable {};
struct Indent {
    int livello = 1;
};
struct Colorato {
    float valoreGrigio = 0, valoreRosso = 0, valoreVerde = 0, valoreBlu = 0, valoreAlfa = 0;
    float margineDestro = 0, margineSinistro = 0, margineSopra = 0, margineSotto = 0;
};
/// Shows a nested record's fields in place.
struct Unfold {};

// Its control

/// A number, or the name of the field that holds it.
using Limite = std::variant<float, int, std::string>;

struct Massimo {
    Limite valoreMassimo;
};
struct Minimo {
    Limite valoreMinimo;
};
struct RangeStackable {
    Limite valoreMinimo, valoreMassimo;
};
struct ButtonInspector {
    std::string nomeMetodo, labelFacoltativa;
    float margineLeft = 0, margineRight = 0, altezzaMoltiplicatore = 1;
    bool allineaDestra = false, allineaSinistra = false, allineaCentro = false;
};
struct ToggleBottone {
    std::string nomeToggle;
    float margineLeft = 0, margineRight = 0, altezzaMoltiplicatore = 1;
};
struct ToggleSinistra {
    std::string nomeEtichetta;
};
struct OnValueChanged {
    std::string metodoDaChiamare;
};
struct Reordable {
    std::string labelElementi;
};

}  // namespace Attributi
}  // namespace MirvoFramework
