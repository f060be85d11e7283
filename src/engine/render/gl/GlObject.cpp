/*
 * Makes and deletes GL objects by kind, and tells names of the live context from older ones.
 * Create stamps the object with s_LiveContext, and Exists compares the stamp; AbandonAll raises
 * the counter, so when it goes from 1 to 2, everything stamped 1 stops existing at once.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

namespace
{
// Starts at 1 because a stamp of 0 means no object.
unsigned s_LiveContext = 1;
}

bool GlObject::Create()
{
    if (Exists())
        return false;
    m_Context = s_LiveContext;
    switch (m_Kind)
    {
    case eKind::Buffer:
        glGenBuffers(1, &m_Name);
        break;
    case eKind::Framebuffer:
        glGenFramebuffers(1, &m_Name);
        break;
    case eKind::Program:
        m_Name = glCreateProgram();
        break;
    case eKind::Renderbuffer:
        glGenRenderbuffers(1, &m_Name);
        break;
    case eKind::Texture:
        glGenTextures(1, &m_Name);
        break;
    case eKind::VertexArray:
        glGenVertexArrays(1, &m_Name);
        break;
    }
    return true;
}

void GlObject::Release()
{
    // A name from a lost context is not deleted, since the new context may have given the same
    // number to another object.
    if (!Exists())
        return;
    m_Context = 0;
    switch (m_Kind)
    {
    case eKind::Buffer:
        glDeleteBuffers(1, &m_Name);
        break;
    case eKind::Framebuffer:
        glDeleteFramebuffers(1, &m_Name);
        break;
    case eKind::Program:
        glDeleteProgram(m_Name);
        break;
    case eKind::Renderbuffer:
        glDeleteRenderbuffers(1, &m_Name);
        break;
    case eKind::Texture:
        glDeleteTextures(1, &m_Name);
        break;
    case eKind::VertexArray:
        glDeleteVertexArrays(1, &m_Name);
        break;
    }
}

bool GlObject::Exists() const
{
    return m_Context == s_LiveContext;
}

void GlObject::AbandonAll()
{
    ++s_LiveContext;
}
