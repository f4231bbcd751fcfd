#include "ListaSonidos.h"

#include <QSoundEffect>
#include <QUrl>

ListaSonidos::ListaSonidos(QObject *parent)
    : QObject(parent)
{
}

void ListaSonidos::Cargar()
{
    if (m_efectos[0])
        return;
    for (std::size_t i = 0; i < m_efectos.size(); ++i) {
        m_efectos[i] = new QSoundEffect(this);
        m_efectos[i]->setSource(QUrl(QString::fromLatin1(Recursos[i])));
    }
}

void ListaSonidos::Tocar(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(m_efectos.size()))
        return;
    Cargar();
    if (m_ultimo >= 0)
        m_efectos[static_cast<std::size_t>(m_ultimo)]->stop();
    m_ultimo = indice;
    m_efectos[static_cast<std::size_t>(indice)]->play();
}
