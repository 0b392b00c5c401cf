// The kitchen and the food. Everything stands on y = 0, but for the toppings, which are centred.
#pragma once

#include "Scripts/toys/Scena.h"

namespace Toys::Pizza::Modelli {

inline constexpr float raggioPala = 3.5f;
inline constexpr float spessorePala = 0.3f;
inline constexpr float raggioCiotola = 1.17f;
inline constexpr float altezzaCiotola = 0.72f;
inline constexpr float fondoCiotola = 0.14f;
inline constexpr float raggioMestolo = 0.6f;
inline constexpr Color pomodoro = Color::Hex(0xCC3419);

/// Tiles the counter, and lays a cloth on it.
void Apparecchia(Object& root, MeshRenderer& piano);
/// A wood-fired oven before a wall. Its mouth is at the origin and faces -z.
void Forno(Object& forno);
inline constexpr Vec3 cimaDelCamino{0, 8, 2.2f};

void Pala(Object& blocco);
void Ciotola(Object& ciotola, Color smalto);
/// Fills a bowl.
void Sugo(Object& ciotola);
/// Full of sauce, with the middle of its rim at the origin.
void Mestolo(Object& mestolo);

MeshData Salame();
MeshData Funghetto();
MeshData Oliva();
MeshData Mozzarella();
MeshData Basilico();

/// `lato` is the width of the square that its mask covers.
MaterialPtr MaterialePizza(float lato);
/// `grasso` is 1 for the flecks of a salami.
MaterialPtr MaterialeCondimento(float ruvidezza, float grasso = 0);

}  // namespace Toys::Pizza::Modelli
