#pragma once

#include "String.h"
#include "dInterface.h"
#include "dObject.h"
#include "dPtr.h"

// Handle on a platform byte array (a growable buffer with a position, a length and a byte
// order). Every operation forwards to the g_interface operation of the same name with the
// platform byte array first. Make it only after g_interface is installed.
class dByteArray : public dObject {
public:
    dByteArray();
    ~dByteArray() override;

    virtual int ReadByte();
    virtual int ReadUnsignedByte();
    virtual int ReadShort();
    virtual int ReadUnsignedShort();
    virtual int ReadInt();
    virtual float ReadFloat();
    virtual double ReadDouble();
    virtual String ReadString();
    virtual String ReadString(int count, int flag);
    virtual String ReadAllAsString();
    virtual dPtr<dByteArray> ReadBytes();
    virtual dPtr<dByteArray> ReadBytes(int count);
    virtual void WriteByte(int value);
    virtual void WriteShort(int value);
    virtual void WriteInt(int value);
    virtual void WriteUnsignedInt(int value);
    virtual void WriteDouble(double value);
    virtual void WriteString(String text);
    virtual void WriteString(String text, int a, int b);
    virtual void WriteBytes(dPtr<dByteArray> source);
    virtual void WriteBytes(dPtr<dByteArray> source, int count);
    virtual int GetLength();
    virtual int GetBytesAvailable();
    virtual int GetPosition();
    virtual void SetPosition(int position);
    virtual int GetEndian();
    virtual void SetEndian(int endian);
    virtual void LoadBytes(String name, dPtr<dInterface::dLoadFunction> onComplete,
                           dPtr<dInterface::dLoadFunction> onProgress,
                           dPtr<dInterface::dLoadFunction> onError);
    // Same byte order, the bytes from this array's position on, position 0.
    virtual dPtr<dByteArray> Clone();
    virtual void Reserved14();
    virtual void Reserved15();

    // The platform byte array, for platform code and for arrays passed on to the platform.
    dPtr<dObject> GetImpl() const { return m_impl; }
    void SetImpl(dPtr<dObject> impl) { m_impl = std::move(impl); }

private:
    dPtr<dObject> m_impl;
};
