/*
 * Hands D-Bus method calls to a DdeService and sends data to clients as signals. Serve starts a
 * thread that opens a named connection, registers one object on it and then claims the service
 * name. From then on handleMessage matches each call by name and argument types, has the service
 * answer, and replies before it runs the answer's sequel. The caller's bus name is the peer, by
 * which IsPresent looks a client up and Send addresses it.
 */
#include "platform/gui/dde_transport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include "platform/gui/qt_text.h"

namespace vorn {
namespace {

constexpr char kConnection[] = "vorn-dde";
constexpr char kPath[] = "/Dde";
constexpr char kInterface[] = "org.vorn.Dde";

// Stock clients learn the types of the arguments from this.
constexpr char kIntrospection[] = R"(<interface name="org.vorn.Dde">
  <method name="Initiate">
    <arg name="application" type="s"/><arg name="topic" type="s"/>
    <arg name="conversation" type="u" direction="out"/>
  </method>
  <method name="Poke">
    <arg name="conversation" type="u"/><arg name="item" type="s"/><arg name="format" type="u"/>
    <arg name="accepted" type="b" direction="out"/>
  </method>
  <method name="Advise">
    <arg name="conversation" type="u"/><arg name="item" type="s"/>
    <arg name="acknowledge" type="b"/><arg name="deferred" type="b"/>
    <arg name="accepted" type="b" direction="out"/>
  </method>
  <method name="Unadvise">
    <arg name="conversation" type="u"/><arg name="item" type="s"/>
    <arg name="accepted" type="b" direction="out"/>
  </method>
  <method name="Request">
    <arg name="conversation" type="u"/><arg name="item" type="s"/><arg name="format" type="u"/>
    <arg name="accepted" type="b" direction="out"/>
  </method>
  <method name="Execute">
    <arg name="conversation" type="u"/><arg name="commands" type="s"/>
    <arg name="accepted" type="b" direction="out"/>
  </method>
  <method name="Acknowledge">
    <arg name="conversation" type="u"/><arg name="positive" type="b"/>
    <arg name="accepted" type="b" direction="out"/>
  </method>
  <method name="Terminate">
    <arg name="conversation" type="u"/>
    <arg name="accepted" type="b" direction="out"/>
  </method>
  <signal name="Data">
    <arg name="conversation" type="u"/><arg name="item" type="s"/><arg name="format" type="u"/>
    <arg name="text" type="s"/><arg name="acknowledge" type="b"/>
  </signal>
</interface>
)";

// A QDBusConnection is only a handle; this one refers to the connection that Serve's thread opened
// under the same name.
QDBusConnection Bus() { return QDBusConnection(kConnection); }

// Keeps a mere reference, so the service must live as long as calls can arrive.
class DdeObject : public QDBusVirtualObject {
 public:
  explicit DdeObject(DdeService& service) : service_(service) {}

  QString introspect(const QString& /*path*/) const override { return kIntrospection; }

  // Qt answers what is not taken here: introspection, and with an error all else.
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
    // D-Bus lets a caller leave the interface out, so an empty one is accepted too.
    if (!message.interface().isEmpty() && message.interface() != kInterface) return false;
    // Stands apart from the other methods because it names no conversation yet and its reply is a
    // number, not a yes or no.
    if (Is(message, "Initiate", "ss")) {
      const uint32_t conversation = service_.AcceptDdeInitiate(Peer(message), Text(message, 0), Text(message, 1));
      bus.send(message.createReply(conversation));
      return true;
    }
    const std::optional<DdeAnswer> answer = DdeServerWndProc(message);
    if (!answer) return false;
    bus.send(message.createReply(answer->positive));
    if (answer->sequel) answer->sequel();
    return true;
  }

 private:
  // The signature must match exactly, which lets the callers index the arguments unchecked: a Poke
  // with "us" is refused before anyone reads its third argument.
  static bool Is(const QDBusMessage& message, const char* method, const char* signature) {
    return message.member() == QLatin1String(method) && message.signature() == QLatin1String(signature);
  }
  // In a received message, service() is the sender's name on the bus.
  static std::string Peer(const QDBusMessage& message) { return message.service().toStdString(); }
  static std::string Text(const QDBusMessage& message, int i) { return FromQt(message.arguments().at(i).toString()); }

  // None means that no method matched; handleMessage then returns false and Qt replies with an
  // error.
  std::optional<DdeAnswer> DdeServerWndProc(const QDBusMessage& message) {
    // Ensures that there is a first argument and that it is the conversation, before arguments[0]
    // is read.
    if (!message.signature().startsWith(u'u')) return std::nullopt;
    const QVariantList arguments = message.arguments();
    const DdeCall call{Peer(message), arguments[0].toUInt()};
    if (Is(message, "Poke", "usu")) return service_.Poke(call, Text(message, 1), arguments[2].toUInt());
    if (Is(message, "Advise", "usbb")) {
      // The order is that of the fields in DdeLinkOptions: acknowledge, then deferred.
      return service_.Advise(call, Text(message, 1), {arguments[2].toBool(), arguments[3].toBool()});
    }
    if (Is(message, "Unadvise", "us")) return service_.Unadvise(call, Text(message, 1));
    if (Is(message, "Request", "usu")) return service_.Request(call);
    if (Is(message, "Execute", "us")) return service_.Execute(call, Text(message, 1));
    if (Is(message, "Acknowledge", "ub")) return service_.Acknowledge(call, arguments[1].toBool());
    if (Is(message, "Terminate", "u")) return service_.Terminate(call);
    return std::nullopt;
  }

  DdeService& service_;
};

}  // namespace

DdeTransport::DdeTransport() = default;

DdeTransport::~DdeTransport() {
  // Not joinable means that Serve was never called, so there is nothing to take down.
  if (!connecting_.joinable()) return;
  // The thread uses the object and the connection, so it must end first. The object is
  // unregistered here, before the member that owns it is destroyed.
  connecting_.join();
  Bus().unregisterObject(kPath);
  QDBusConnection::disconnectFromBus(kConnection);
}

// To be called once: assigning to a std::thread that is still joinable terminates the program.
void DdeTransport::Serve(DdeService& service, std::string_view application) {
  object_ = std::make_unique<DdeObject>(service);
  // The thread gets a bare pointer, while object_ remains the owner, and a name that was converted
  // beforehand.
  connecting_ = std::thread([object = object_.get(), name = "org.vorn." + ToQt(application)] {
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection);
    // The object comes before the name, so a client that sees the name appear also finds the
    // object there.
    if (bus.isConnected() && bus.registerVirtualObject(kPath, object)) {
      bus.interface()->registerService(name, QDBusConnectionInterface::QueueService);
    }
  });
}

bool DdeTransport::IsPresent(const std::string& peer) {
  // The peer's name leaves the bus when its connection closes, so this tells whether the client is
  // still there.
  return Bus().interface()->isServiceRegistered(QString::fromStdString(peer));
}

void DdeTransport::Send(const std::optional<std::string>& peer, const DdeData& data) {
  QDBusMessage message =
      peer ? QDBusMessage::createTargetedSignal(QString::fromStdString(*peer), kPath, kInterface, "Data")
           : QDBusMessage::createSignal(kPath, kInterface, "Data");
  // Order and types must match the Data signal in kIntrospection. The format tells a missing text
  // from an empty one: both send "", but with format 0 and 1.
  message << data.conversation << ToQt(data.item) << (data.text ? kDdeTextFormat : 0) << ToQt(data.text.value_or(""))
          << data.acknowledgementWanted;
  Bus().send(message);
}

}  // namespace vorn
