#pragma once
// The three sounds, compiled in and played from memory, asynchronously; a
// new one cuts off the one playing. Loaded after the first paint, or on
// first use, so they never slow the start.

#include <QObject>
#include <array>

class QSoundEffect;

class ListaSonidos : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<const char *, 3> Recursos = {
        "qrc:/sonidos/Klik.wav", "qrc:/sonidos/BowHit.wav", "qrc:/sonidos/Tada1.wav"};

    explicit ListaSonidos(QObject *parent = nullptr);

    void Cargar();
    void Tocar(int indice);
    int ultimo() const { return m_ultimo; }

private:
    std::array<QSoundEffect *, 3> m_efectos{};
    int m_ultimo = -1;
};
