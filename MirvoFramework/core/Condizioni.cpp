/*
 * Evaluates a condition written as text, such as "vita>3&&!morto", against an object.
 * ControllaCondizione strips and splits the text, each piece is tested alone by asking the object
 * for the named values through SendMessage, and the results are combined from left to right. AND
 * does not bind tighter than OR: "a||b&&c" means (a or b) and c. Pieces that cannot be compared
 * log a warning and count as false.
 */
#include "MirvoFramework/core/Condizioni.h"

#include <cctype>

#include "Engine/platform/Log.h"
#include "MirvoFramework/core/Testo.h"

namespace MirvoFramework {
namespace {

enum class OperatoreLogico { AND, OR };

bool ComparazioneLogica(bool valoreUno, bool valoreDue, OperatoreLogico operatoreLogico) {
    return operatoreLogico == OperatoreLogico::AND ? valoreUno && valoreDue
                                                   : valoreUno || valoreDue;
}

std::string Sostituisci(std::string_view testo, std::string_view vecchio, std::string_view nuovo) {
    return Testo::Unisci(Testo::Dividi(testo, vecchio), nuovo);
}

/// The right side of a comparison, where a number is read as the kind that the left side has.
Valore ValoreDestro(std::string_view testo, const Valore& sinistro, Istanza oggetto) {
    // Quoted text is a literal, and beside an enumeration the bare word is taken as the name of a
    // value. Other text that does not begin with a digit is asked of the object, so two members
    // can be compared.
    if (testo.starts_with('"')) return Sostituisci(testo, "\"", "");
    if (std::holds_alternative<Enumerato>(sinistro)) return std::string(testo);
    if (testo.empty() || !std::isdigit(static_cast<unsigned char>(testo.front())))
        return SendMessage(testo, oggetto);

    if (testo.ends_with('f')) testo.remove_suffix(1);
    // The kind follows the left side because ControllaConfronto rejects mixed kinds: "3" beside a
    // float is read as 3.0.
    if (std::holds_alternative<int>(sinistro)) return ComeValore(Testo::Leggi<int>(testo));
    return ComeValore(Testo::Leggi<float>(testo));
}

bool Confronta(const Valore& sinistro, std::string_view operatore, const Valore& destro) {
    if (operatore == "==") return sinistro == destro;
    if (operatore == "!=") return sinistro != destro;

    // Stays unordered for kinds that have no order here, and then both tests below give false.
    std::partial_ordering ordine = std::partial_ordering::unordered;
    if (const int* intero = std::get_if<int>(&sinistro)) {
        ordine = *intero <=> std::get<int>(destro);
    } else if (const float* decimale = std::get_if<float>(&sinistro)) {
        ordine = *decimale <=> std::get<float>(destro);
    } else {
        Log::Warning("Controlla condizione: valori non supportati!");
    }
    // Equal values satisfy only "<=" and ">=", the operators that end in '='.
    if (ordine == 0) return operatore.ends_with('=');
    return operatore.starts_with('<') ? ordine < 0 : ordine > 0;
}

bool ControllaConfronto(std::string_view condizione, std::string_view operatore, Istanza oggetto) {
    const auto lati = Testo::Dividi(condizione, operatore);
    Valore sinistro = SendMessage(lati[0], oggetto);
    const Valore destro = ValoreDestro(lati[1], sinistro, oggetto);
    // Done after ValoreDestro, which needs to see the enumeration to read the right side as a
    // name. Both sides are then strings.
    if (const auto* enumerato = std::get_if<Enumerato>(&sinistro))
        sinistro = std::string(enumerato->nome);

    // Matching kinds are required before Confronta, whose std::get would throw on a different one.
    if (sinistro != Valore{} && sinistro.index() == destro.index())
        return Confronta(sinistro, operatore, destro);
    Log::Warning("Controlla condizione: {} e {} sono tipo diverso!", lati[0], lati[1]);
    return false;
}

bool ControllaCondizioneSingola(std::string_view condizione, Istanza oggetto) {
    if (condizione.empty()) {
        Log::Warning("Controllo Condizione: nessuna condizione ricevuta!");
        return false;
    }
    // The longer operators come before their own first character: were "<" tried first, "a<=3"
    // would split into "a" and "=3".
    for (const std::string_view operatore : {"==", "!=", "<=", "<", ">=", ">"}) {
        if (Contains(condizione, operatore))
            return ControllaConfronto(condizione, operatore, oggetto);
    }
    // Without an operator the piece is a truth value, and comparing it with `negata` flips it when
    // a "!" is present.
    const bool negata = Contains(condizione, "!");
    return ConvertiInBooleana(SendMessage(Sostituisci(condizione, "!", ""), oggetto)) != negata;
}

}  // namespace

bool ControllaCondizione(std::string_view condizione, Istanza oggetto) {
    std::string testo = Sostituisci(condizione, " ", "");
    // Doubled operators shrink to one character, so the loop can step over them by one. Dropping
    // "()" lets "Vivo()" and "Vivo" mean the same.
    testo = Sostituisci(Sostituisci(Sostituisci(testo, "||", "|"), "&&", "&"), "()", "");
    std::string_view resto = Testo::SenzaAiLati(testo, "|&");

    // True combined by AND leaves the first piece's value unchanged.
    bool risultato = true;
    OperatoreLogico operatore = OperatoreLogico::AND;
    while (true) {
        const size_t fine = resto.find_first_of("|&");
        // Each piece is evaluated even when the result is already settled, so every message in the
        // condition is sent.
        const bool valore = ControllaCondizioneSingola(resto.substr(0, fine), oggetto);
        risultato = ComparazioneLogica(risultato, valore, operatore);
        if (fine == resto.npos) return risultato;
        operatore = resto[fine] == '&' ? OperatoreLogico::AND : OperatoreLogico::OR;
        resto.remove_prefix(fine + 1);
    }
}

}  // namespace MirvoFramework
