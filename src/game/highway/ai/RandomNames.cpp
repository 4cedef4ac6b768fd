/*
 * Holds a fixed table of first names and hands out one at random. The table is constant and
 * nothing records which names have been given, so calls do not affect one another except through
 * the random generator, and two rivals can receive the same name. A caller that needs distinct
 * names must compare the results itself and draw again.
 */
#include "game/highway/ai/RandomNames.h"

#include "engine/math/Random.h"

namespace tarnline::UI::Concretes::Leaderboard {

// The array's size comes from `count` in the header, not from this list, so the two must change
// together. There are 29 full rows of 9 names and a last row of 7, which makes 29 x 9 + 7 = 268. A
// longer list would not compile, but a shorter one would: the remaining entries would become empty
// views, and a rival could then draw a blank name. The order carries no meaning for the draw.
const std::array<std::string_view, RandomNames::count> RandomNames::names = {
    "Nadia",   "Tomas",    "Ilse",       "Rafael",   "Kenji",    "Marta",     "Oskar",     "Leila",    "Bruno",
    "Yara",    "Dario",    "Freya",      "Mateo",    "Ines",     "Viktor",    "Amara",     "Hugo",     "Selin",
    "Pavel",   "Noor",     "Lukas",      "Talia",    "Emeka",    "Sanna",     "Joaquin",   "Mirela",   "Arjun",
    "Colette", "Ravi",     "Henrike",    "Sione",    "Dalia",    "Ferran",    "Ayla",      "Kofi",     "Brigid",
    "Tariq",   "Liesel",   "Anton",      "Priya",    "Milos",    "Odette",    "Keanu",     "Zofia",    "Idris",
    "Solveig", "Caio",     "Mariam",     "Jonas",    "Esme",     "Rashid",    "Ilka",      "Dante",    "Nkechi",
    "Casimir", "Yuki",     "Teodor",     "Amalia",   "Ibrahim",  "Greta",     "Malik",     "Rosalind", "Enzo",
    "Thandi",  "Florian",  "Nuria",      "Desmond",  "Kalani",   "Radek",     "Sabine",    "Omar",     "Cerys",
    "Renzo",   "Anouk",    "Bilal",      "Maeve",    "Stellan",  "Lucia",     "Kwame",     "Ingrid",   "Santiago",
    "Hana",    "Levente",  "Iolanthe",   "Farid",    "Maren",    "Cosimo",    "Adaeze",    "Benedikt", "Lupe",
    "Ezra",    "Signe",    "Matteo",     "Zuri",     "Aurelio",  "Kirsi",     "Hamza",     "Noemi",    "Declan",
    "Paola",   "Goran",    "Amani",      "Leopold",  "Rania",    "Tiago",     "Wrenna",    "Bogdan",   "Elif",
    "Jasper",  "Marisol",  "Anders",     "Nia",      "Corentin", "Dilnaz",    "Rocco",     "Ylva",     "Samir",
    "Imogen",  "Piotr",    "Lucinda",    "Kaito",    "Estelle",  "Vasco",     "Ayesha",    "Gunnar",   "Coralie",
    "Rufus",   "Nalani",   "Stefan",     "Delphine", "Arash",    "Birgit",    "Lorenzo",   "Femi",     "Casper",
    "Yasmin",  "Radu",     "Sunniva",    "Ennio",    "Chiara",   "Baptiste",  "Oluwaseun", "Dmitri",   "Marguerite",
    "Tevita",  "Agnes",    "Ciro",       "Roisin",   "Haruto",   "Valentina", "Magnus",    "Kemal",    "Pernille",
    "Silvio",  "Adriana",  "Tobias",     "Zainab",   "Ulrich",   "Camila",    "Jerome",    "Ashanti",  "Nils",
    "Lorena",  "Ozan",     "Clementine", "Rui",      "Mette",    "Alois",     "Sakura",    "Fabian",   "Njeri",
    "Giles",   "Beatriz",  "Ivo",        "Saoirse",  "Ramon",    "Annika",    "Yusuf",     "Elodie",   "Lars",
    "Xiomara", "Mikael",   "Tamsin",     "Orlando",  "Fumiko",   "Ansel",     "Gabriela",  "Kasimir",  "Aoife",
    "Sandro",  "Halima",   "Edvard",     "Luana",    "Cyril",    "Margit",    "Anselm",    "Rosario",  "Jovan",
    "Livia",   "Thiago",   "Oona",       "Aziz",     "Marlene",  "Pietro",    "Kiri",      "Evander",  "Solene",
    "Aleks",   "Ximena",   "Reuben",     "Hedda",    "Nicolo",   "Ama",       "Torsten",   "Isadora",  "Vikram",
    "Ottilie", "Marek",    "Celeste",    "Bastian",  "Niamh",    "Haroun",    "Paulina",   "Lino",     "Tove",
    "Ignacio", "Malin",    "Kasper",     "Yolanda",  "Ruben",    "Sigrid",    "Emil",      "Alinta",   "Ferdinand",
    "Dunja",   "Otto",     "Rosa",       "Yannick",  "Ebba",     "Cormac",    "Inez",      "Zoltan",   "Mirabel",
    "Akira",   "Philippa", "Quentin",    "Rahel",    "Severin",  "Taini",     "Arvid",     "Josefina", "Dorian",
    "Liv",     "Kieran",   "Esperanza",  "Bram",     "Sofija",   "Marit",     "Cassius",   "Leonie",   "Hector",
    "Anika",   "Basil",    "Lumi",       "Osvaldo",  "Tereza",   "Wilhelm",   "Safiya",
};

// The returned view points at a string literal, which lives as long as the program, so callers may
// keep it without copying the text. With 268 entries the valid indices run from 0 to 267, so the
// draw depends on `count` itself being left out of the range; the cast only turns the int result
// into an index type.
std::string_view RandomNames::GetRandomName() {
    return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)))];
}

}  // namespace tarnline::UI::Concretes::Leaderboard
