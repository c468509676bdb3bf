<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CBatchRun</name>
    <message>
        <source>Failed to load</source>
        <translation>Error al cargar</translation>
    </message>
    <message>
        <source>Process started at %1</source>
        <translation>Proceso iniciado a las %1</translation>
    </message>
    <message>
        <source>Processing %1 images with %2 graphical filter(s) per image.</source>
        <translation>Procesando %1 imágenes con %2 filtro(s) gráfico(s) por imagen.</translation>
    </message>
    <message>
        <source>Creating a single multi-page document.</source>
        <translation>Creando un único documento de varias páginas.</translation>
    </message>
    <message>
        <source>System: %1 CPU core(s) detected.</source>
        <translation>Sistema: %1 núcleo(s) de CPU detectado(s).</translation>
    </message>
    <message>
        <source>Launching %1 thread(s) of execution.</source>
        <translation>Iniciando %1 hilo(s) de ejecución.</translation>
    </message>
    <message>
        <source>Process interrupted by the user.</source>
        <translation>Proceso interrumpido por el usuario.</translation>
    </message>
    <message>
        <source>Warning: Process completed with %1 errors. For details see the log above.</source>
        <translation>Atención: proceso completado con %1 errores. Consulte el registro anterior para ver los detalles.</translation>
    </message>
    <message>
        <source>Process completed without errors.</source>
        <translation>Proceso completado sin errores.</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <source>Uploading to </source>
        <translation>Subiendo a </translation>
    </message>
    <message>
        <source>Successfully uploaded %1 picture(s).<byte value="xd"/>
</source>
        <translation>%1 imagen(es) subida(s) correctamente.</translation>
    </message>
    <message>
        <source>Deleting temporary files...</source>
        <translation>Eliminando archivos temporales...</translation>
    </message>
    <message>
        <source>Upload completed.</source>
        <translation>Subida completada.</translation>
    </message>
    <message>
        <source>Upload failed.</source>
        <translation>Error en la subida.</translation>
    </message>
    <message>
        <source>Nothing to upload: no photo has a result.</source>
        <translation>Nada que subir: ninguna foto tiene resultado.</translation>
    </message>
    <message>
        <source>Waiting for the mail client...</source>
        <translation>Esperando al cliente de correo...</translation>
    </message>
</context>
<context>
    <name>CCheckNew</name>
    <message>
        <source>Check for New Version</source>
        <translation>Buscar nueva versión</translation>
    </message>
    <message>
        <source>Check for new versions at startup</source>
        <translation>Buscar nuevas versiones al iniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Glimmerset will now check if a newer version of the program is available. No information about you or your computer will be sent to our servers. Please select &apos;Yes&apos; if a firewall warning will be displayed.</source>
        <translation>Glimmerset comprobará ahora si hay disponible una versión más reciente del programa. No se enviará a nuestros servidores ninguna información sobre usted ni sobre su equipo. Seleccione «Sí» si aparece un aviso del cortafuegos.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>A newer version of Glimmerset is available for download.</source>
        <translation>Hay una versión más reciente de Glimmerset disponible para descargar.</translation>
    </message>
    <message>
        <source>Note: You can update to the latest version of Glimmerset free of charge!

Update Instructions:
1. Click on &apos;Update&apos; to launch the download of the new setup file
2. After completing the download, launch the setup and follow the instruction on screen</source>
        <translation>Nota: ¡puede actualizar a la última versión de Glimmerset sin coste alguno!

Instrucciones de actualización:
1. Haga clic en «Actualizar» para descargar el nuevo archivo de instalación
2. Una vez terminada la descarga, ejecute la instalación y siga las instrucciones en pantalla</translation>
    </message>
    <message>
        <source>You already have the latest version of Glimmerset installed on your computer.<byte value="xd"/>
Please check back in a few weeks.</source>
        <translation>Ya tiene instalada en su equipo la última versión de Glimmerset.</translation>
    </message>
    <message>
        <source>This is the version you have installed on your computer.</source>
        <translation>Esta es la versión instalada en su equipo.</translation>
    </message>
    <message>
        <source>We are unable to access Glimmerset&apos;s site. Your firewall may be blocking this connection. Please check your firewall&apos;s settings and try again.

In case you don&apos;t want Glimmerset to automatically check for updates at startup please disable the checkbox below.</source>
        <translation>No se puede acceder al sitio de Glimmerset. Es posible que el cortafuegos esté bloqueando esta conexión. Compruebe la configuración del cortafuegos e inténtelo de nuevo.

Si no desea que Glimmerset busque actualizaciones automáticamente al iniciar, desactive la casilla de abajo.</translation>
    </message>
</context>
<context>
    <name>CControlImageThread</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Applying &apos;%1&apos; filter</source>
        <translation>Aplicando el filtro «%1»</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Ampliando</translation>
    </message>
</context>
<context>
    <name>CDialogAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation>background-color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>This product was created using the Qt framework (LGPL license)</source>
        <translation>Este producto se ha creado con el framework Qt (licencia LGPL)</translation>
    </message>
    <message>
        <source>This product includes the ImageMagick library</source>
        <translation>Este producto incluye la biblioteca ImageMagick</translation>
    </message>
    <message>
        <source>This product includes the LibRaw library (LGPL license)</source>
        <translation>Este producto incluye la biblioteca LibRaw (licencia LGPL)</translation>
    </message>
    <message>
        <source>This product includes the libexif library (LGPL license)</source>
        <translation>Este producto incluye la biblioteca libexif (licencia LGPL)</translation>
    </message>
    <message>
        <source>This product includes the curl library</source>
        <translation>Este producto incluye la biblioteca curl</translation>
    </message>
    <message>
        <source>This product includes software developed by the OpenSSL</source>
        <translation>Este producto incluye software desarrollado por el proyecto OpenSSL</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>CDialogAskReview</name>
    <message>
        <source>Feedback Request</source>
        <translation>Solicitud de opinión</translation>
    </message>
    <message>
        <source>Thank you for using Glimmerset. If you are encountering problems, need support or have suggestions for us, please let us know.</source>
        <translation>Gracias por usar Glimmerset. Si tiene problemas, necesita asistencia o tiene sugerencias para nosotros, háganoslo saber.</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contactar con soporte</translation>
    </message>
    <message>
        <source>If you are enjoying Glimmerset we will greatly appreciate a review on the Mac App Store.</source>
        <translation>Si le gusta Glimmerset, le agradeceremos mucho una reseña en la Mac App Store.</translation>
    </message>
    <message>
        <source>Review on App Store</source>
        <translation>Reseñar en la App Store</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Quizás más tarde</translation>
    </message>
</context>
<context>
    <name>CDialogFilterSelection</name>
    <message>
        <source>Select Filter</source>
        <translation>Seleccionar filtro</translation>
    </message>
    <message>
        <source>All Filters</source>
        <translation>Todos los filtros</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas de agua</translation>
    </message>
    <message>
        <source>Decorate</source>
        <translation>Decorar</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No filter selected</source>
        <translation>No se ha seleccionado ningún filtro</translation>
    </message>
</context>
<context>
    <name>CDialogFont</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strike Out</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CDialogGSWarning</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Glimmerset cannot read %1 documents.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Glimmerset no puede leer documentos %1.</translation>
    </message>
    <message>
        <source>In order to read %1 documents Glimmerset requires Ghostscript to be installed on your computer.<byte value="xd"/>
<byte value="xd"/>
Install the &quot;ghostscript&quot; package of your distribution:</source>
        <translation>Para leer documentos %1, Glimmerset necesita que Ghostscript esté instalado en su equipo.</translation>
    </message>
    <message>
        <source>Download GhostScript</source>
        <translation>Descargar GhostScript</translation>
    </message>
</context>
<context>
    <name>CDialogOverwrite</name>
    <message>
        <source>Overwrite?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>Y&amp;es</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>N&amp;o</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Yes to All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No to All</source>
        <translation>No a t&amp;odo</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>Image %1
already exists, do you want to overwrite it?</source>
        <translation>La imagen %1
ya existe. ¿Desea sobrescribirla?</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>CDialogOverwriteRename</name>
    <message>
        <source>Rename Photo</source>
        <translation>Renombrar foto</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A photo with the same name already exists</source>
        <translation>Ya existe una foto con ese nombre</translation>
    </message>
</context>
<context>
    <name>CDialogProfileSave</name>
    <message>
        <source>Profile&apos;s Properties</source>
        <translation>Propiedades del perfil</translation>
    </message>
    <message>
        <source>Specify a name and description for this profile</source>
        <translation>Indique un nombre y una descripción para este perfil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please specify a name for the new profile</source>
        <translation>Indique un nombre para el nuevo perfil</translation>
    </message>
</context>
<context>
    <name>CDialogProfileSelection</name>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>All Profiles</source>
        <translation>Todos los perfiles</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Mis perfiles</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No profile selected</source>
        <translation>No se ha seleccionado ningún perfil</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>The profile file could not be changed:
%1</source>
        <translation>No se pudo modificar el archivo del perfil:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>¿Seguro que desea eliminar este perfil?</translation>
    </message>
</context>
<context>
    <name>CDialogRename</name>
    <message>
        <source>Edit Names</source>
        <translation>Editar nombres</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Add a keyword</source>
        <translation>Añadir una palabra clave</translation>
    </message>
    <message>
        <source>Remove the last keyword</source>
        <translation>Quitar la última palabra clave</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Change cases to</source>
        <translation>Cambiar a</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>lowercases</source>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>UPPERCASES</source>
        <translation>MAYÚSCULAS</translation>
    </message>
    <message>
        <source>Mixed Cases</source>
        <translation>Mayúsculas Iniciales</translation>
    </message>
    <message>
        <source>Use lower-case for extensions</source>
        <translation>Extensiones en minúsculas</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Empezar en</translation>
    </message>
    <message>
        <source>Step by</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Reset for each input folder</source>
        <translation>Reiniciar en cada carpeta de origen</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Original photo date</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Fecha actual</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation>Hora como</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Reemplazar por</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Source Filename</source>
        <translation>Nombre del archivo de origen</translation>
    </message>
    <message>
        <source>Source Folder Name</source>
        <translation>Nombre de la carpeta de origen</translation>
    </message>
    <message>
        <source>Source Extension</source>
        <translation>Extensión de origen</translation>
    </message>
</context>
<context>
    <name>CDialogSaveProject</name>
    <message>
        <source>Save Settings?</source>
        <translation>¿Guardar la configuración?</translation>
    </message>
    <message>
        <source>You don&apos;t have to setup Glimmerset each time for the same tasks, you can just save your settings and load them later. Would you like to save your settings now?</source>
        <translation>No tiene que configurar Glimmerset cada vez para las mismas tareas: puede guardar la configuración y cargarla más tarde. ¿Desea guardar la configuración ahora?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CDialogSearch</name>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Search in subfolders</source>
        <translation>Buscar en subcarpetas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search Path</source>
        <translation>Ruta de búsqueda</translation>
    </message>
    <message>
        <source>Search Mask</source>
        <translation>Patrón de búsqueda</translation>
    </message>
    <message>
        <source>Select a folder and press Ok to add it to your search path.</source>
        <translation>Seleccione una carpeta y pulse Aceptar para añadirla a la ruta de búsqueda.</translation>
    </message>
</context>
<context>
    <name>CDialogSocial</name>
    <message>
        <source>Connect with Us</source>
        <translation>Conecte con nosotros</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Redes sociales</translation>
    </message>
    <message>
        <source>Connect with us and be the first to learn about new versions and features, you will also help us spread the word about Glimmerset:</source>
        <translation>Conecte con nosotros y sea el primero en conocer las nuevas versiones y funciones; además nos ayudará a dar a conocer Glimmerset:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Boletín</translation>
    </message>
    <message>
        <source>Sign up to our newsletter to receive news and discounts for our products:</source>
        <translation>Suscríbase a nuestro boletín para recibir novedades y descuentos de nuestros productos:</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>Don&apos;t show this window again</source>
        <translation>No volver a mostrar esta ventana</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Quizás más tarde</translation>
    </message>
</context>
<context>
    <name>CDialogTip</name>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Tip text</source>
        <translation>Texto del consejo</translation>
    </message>
    <message>
        <source>Don&apos;t show this tip again</source>
        <translation>No volver a mostrar este consejo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CDialogUnsupportedFormat</name>
    <message>
        <source>Unsupported Formats</source>
        <translation>Formatos no compatibles</translation>
    </message>
    <message>
        <source>You are trying to add file formats that are not supported by Glimmerset, as a result some files were not added to the list.</source>
        <translation>Está intentando añadir formatos de archivo que Glimmerset no admite; por ello algunos archivos no se han añadido a la lista.</translation>
    </message>
</context>
<context>
    <name>CDialogUploadPassword</name>
    <message>
        <source>Upload password</source>
        <translation>Contraseña de la subida</translation>
    </message>
    <message>
        <source>No password is known for the user &quot;%1&quot; on &quot;%2&quot;.
Type it to upload the photos of this run.</source>
        <translation>No se conoce ninguna contraseña para el usuario «%1» en «%2».
Escríbala para subir las fotos de este proceso.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CFilterCrop</name>
    <message>
        <source>Original image size:</source>
        <translation>Tamaño original:</translation>
    </message>
    <message>
        <source>in Pixels</source>
        <translation>en píxeles</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>en porcentaje</translation>
    </message>
</context>
<context>
    <name>CFilterCustomMask</name>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Rotate mask for portrait images</source>
        <translation>Girar la máscara para las imágenes verticales</translation>
    </message>
    <message>
        <source>Use a different mask for portrait images</source>
        <translation>Usar otra máscara para las imágenes verticales</translation>
    </message>
    <message>
        <source>Portrait Mask</source>
        <translation>Máscara vertical</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>Transparencia (%)</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>Seleccionar máscara</translation>
    </message>
</context>
<context>
    <name>CFilterFrame</name>
    <message>
        <source>Sharp</source>
        <translation>Nítidos</translation>
    </message>
    <message>
        <source>Blurred</source>
        <translation>Difuminados</translation>
    </message>
</context>
<context>
    <name>CFilterLogo</name>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>Archivo del logotipo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Delta X (px)</source>
        <translation>Desplazamiento X (px)</translation>
    </message>
    <message>
        <source>Delta Y (px)</source>
        <translation>Desplazamiento Y (px)</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Separación X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Separación Y</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformación</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>Transparencia (%)</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>Escala (%)</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Giro (°)</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Enable Stroke</source>
        <translation>Activar contorno</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Draw Shadow</source>
        <translation>Dibujar sombra</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Select Watermark Image</source>
        <translation>Seleccionar imagen de marca de agua</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Superior izquierda</translation>
    </message>
    <message>
        <source>Top-Center</source>
        <translation>Superior centro</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Superior derecha</translation>
    </message>
    <message>
        <source>Middle-Left</source>
        <translation>Centro izquierda</translation>
    </message>
    <message>
        <source>Middle-Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Middle-Right</source>
        <translation>Centro derecha</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Inferior izquierda</translation>
    </message>
    <message>
        <source>Bottom-Center</source>
        <translation>Inferior centro</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Inferior derecha</translation>
    </message>
</context>
<context>
    <name>CFilterRaise</name>
    <message>
        <source>Lower</source>
        <translation>Hundido</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>En relieve</translation>
    </message>
</context>
<context>
    <name>CFilterResize</name>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="vanished">font-weight: bold;</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Resize by</source>
        <translation>Cambiar tamaño por</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Mantener la proporción</translation>
    </message>
    <message>
        <source>Don’t upscale images that are smaller
than specified size</source>
        <translation>No ampliar las imágenes más pequeñas
que el tamaño indicado</translation>
    </message>
    <message>
        <source>Original image size:</source>
        <translation>Tamaño original:</translation>
    </message>
    <message>
        <source>in Pixels</source>
        <translation>en píxeles</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>en porcentaje</translation>
    </message>
    <message>
        <source>Width &amp; Height</source>
        <translation>Ancho y alto</translation>
    </message>
    <message>
        <source>Fixed Width</source>
        <translation>Ancho fijo</translation>
    </message>
    <message>
        <source>Fixed Height</source>
        <translation>Alto fijo</translation>
    </message>
    <message>
        <source>Fixed Width &amp; Height</source>
        <translation>Ancho y alto fijos</translation>
    </message>
</context>
<context>
    <name>CFilterRotate</name>
    <message>
        <source>Degrees</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>°</source>
        <translation type="vanished">°</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>All Photos</source>
        <translation>Todas las fotos</translation>
    </message>
    <message>
        <source>Only Portrait</source>
        <translation>Solo verticales</translation>
    </message>
    <message>
        <source>Only Landscape</source>
        <translation>Solo horizontales</translation>
    </message>
</context>
<context>
    <name>CFilterSimpleBorder</name>
    <message>
        <source>in Pixels</source>
        <translation>en píxeles</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>en porcentaje</translation>
    </message>
</context>
<context>
    <name>CFilterText</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Add Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Delta X (px)</source>
        <translation>Desplazamiento X (px)</translation>
    </message>
    <message>
        <source>Delta Y (px)</source>
        <translation>Desplazamiento Y (px)</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Separación X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Separación Y</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Giro (°)</translation>
    </message>
    <message>
        <source>Line spacing (px)</source>
        <translation>Interlineado (px)</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>Transparencia (%)</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Enable Stroke</source>
        <translation>Activar contorno</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Recuadro</translation>
    </message>
    <message>
        <source>Draw Bounding-Box</source>
        <translation>Dibujar recuadro alrededor del texto</translation>
    </message>
    <message>
        <source>Offset (%)</source>
        <translation>Margen (%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Draw Shadow</source>
        <translation>Dibujar sombra</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Select Watermark Image</source>
        <translation>Seleccionar imagen de marca de agua</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Marca registrada</translation>
    </message>
    <message>
        <source>Trademark</source>
        <translation>Marca comercial</translation>
    </message>
    <message>
        <source>Servicemark</source>
        <translation>Marca de servicio</translation>
    </message>
    <message>
        <source>Source Filename</source>
        <translation>Nombre del archivo de origen</translation>
    </message>
    <message>
        <source>Source Extension</source>
        <translation>Extensión de origen</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>Source Path</source>
        <translation>Ruta de origen</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Camera Maker</source>
        <translation>Fabricante de la cámara</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>Modelo de la cámara</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Superior izquierda</translation>
    </message>
    <message>
        <source>Top-Center</source>
        <translation>Superior centro</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Superior derecha</translation>
    </message>
    <message>
        <source>Middle-Left</source>
        <translation>Centro izquierda</translation>
    </message>
    <message>
        <source>Middle-Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Middle-Right</source>
        <translation>Centro derecha</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Inferior izquierda</translation>
    </message>
    <message>
        <source>Bottom-Center</source>
        <translation>Inferior centro</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Inferior derecha</translation>
    </message>
</context>
<context>
    <name>CFiltersEnum</name>
    <message>
        <source>Marks</source>
        <translation>Marcas de agua</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Shape Frame</source>
        <translation>Marco de forma</translation>
    </message>
    <message>
        <source>Grunge Frame</source>
        <translation>Marco grunge</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation>Marco de cuadro</translation>
    </message>
    <message>
        <source>Vintage Frame</source>
        <translation>Marco vintage</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Simple Border</source>
        <translation>Borde simple</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Giro automático</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
</context>
<context>
    <name>CFolderWalkProgress</name>
    <message>
        <source>Looking for photos...</source>
        <translation>Buscando fotos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Looking for photos</source>
        <translation>Buscando fotos</translation>
    </message>
    <message>
        <source>%1 files found in %2 folders...</source>
        <translation>%1 archivos encontrados en %2 carpetas...</translation>
    </message>
</context>
<context>
    <name>CFormatSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Size/Quality</source>
        <translation>Tamaño/calidad</translation>
    </message>
    <message>
        <source>There are no settings for this format</source>
        <translation>Este formato no tiene ajustes</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato predeterminado</translation>
    </message>
    <message>
        <source>Interlace Type</source>
        <translation>Entrelazado</translation>
    </message>
    <message>
        <source>Fixed Size (KB)</source>
        <translation>Tamaño fijo (KB)</translation>
    </message>
    <message>
        <source>Colors/BitDepth</source>
        <translation>Colores/profundidad</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Use best compression (slower writing speed)</source>
        <translation>Mejor compresión (escritura más lenta)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Cargar perfil</translation>
    </message>
</context>
<context>
    <name>CListThumb</name>
    <message>
        <source>Top-Left</source>
        <translation>Superior izquierda</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Superior derecha</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Inferior derecha</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Inferior izquierda</translation>
    </message>
    <message>
        <source>Left-Top</source>
        <translation>Izquierda superior</translation>
    </message>
    <message>
        <source>Right-Top</source>
        <translation>Derecha superior</translation>
    </message>
    <message>
        <source>Right-Bottom</source>
        <translation>Derecha inferior</translation>
    </message>
    <message>
        <source>Left-Bottom</source>
        <translation>Izquierda inferior</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Sin calibrar</translation>
    </message>
</context>
<context>
    <name>CMailClientWatch</name>
    <message>
        <source>The mail client ended at %1.</source>
        <translation>El cliente de correo terminó el %1.</translation>
    </message>
    <message>
        <source>The mail client confirmed the message.</source>
        <translation>El cliente de correo confirmó el mensaje.</translation>
    </message>
    <message>
        <source>The mail client confirmed the message: the temporary files were deleted.</source>
        <translation>El cliente de correo confirmó el mensaje: se eliminaron los archivos temporales.</translation>
    </message>
    <message>
        <source>The mail client ended with an error: the message may not have been sent.</source>
        <translation>El cliente de correo terminó con un error: puede que el mensaje no se haya enviado.</translation>
    </message>
    <message>
        <source>The mail client had not confirmed the message: the temporary files were not deleted.</source>
        <translation>El cliente de correo no había confirmado el mensaje: no se eliminaron los archivos temporales.</translation>
    </message>
    <message>
        <source>The program closed at %1.</source>
        <translation>El programa se cerró el %1.</translation>
    </message>
    <message>
        <source>The temporary files were deleted.</source>
        <translation>Se eliminaron los archivos temporales.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener had not ended: the temporary files were not deleted.</source>
        <translation>La aplicación predeterminada del escritorio no había terminado: no se eliminaron los archivos temporales.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener ended with an error: the message may not have been opened.</source>
        <translation>La aplicación predeterminada del escritorio terminó con un error: es posible que el mensaje no se haya abierto.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener has ended: the temporary files were deleted.</source>
        <translation>La aplicación predeterminada del escritorio ha terminado: se eliminaron los archivos temporales.</translation>
    </message>
</context>
<context>
    <name>CMainPanel1</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Step 1 - Add Photos</source>
        <translation type="vanished">Paso 1 - Añadir fotos</translation>
    </message>
    <message>
        <source>Photos in the project: %1</source>
        <translation type="vanished">Fotos en el proyecto: %1</translation>
    </message>
    <message>
        <source>&amp;Add Photos</source>
        <translation>&amp;Añadir fotos</translation>
    </message>
    <message>
        <source>A&amp;dd...</source>
        <translation>Aña&amp;dir...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>&amp;Vista</translation>
    </message>
    <message>
        <source>&amp;Show preview</source>
        <translation>&amp;Mostrar vista previa</translation>
    </message>
    <message>
        <source>Drag &amp; Drop Your Photos Here</source>
        <translation>Arrastre sus fotos aquí</translation>
    </message>
    <message>
        <source>Or Click To Add Photos</source>
        <translation>o haga clic para añadir fotos</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>No hay fotos seleccionadas</translation>
    </message>
    <message>
        <source>Remove selected photo(s) from the list?</source>
        <translation>¿Quitar de la lista las fotos seleccionadas?</translation>
    </message>
    <message>
        <source>Remove all photos from the list?</source>
        <translation>¿Quitar todas las fotos de la lista?</translation>
    </message>
    <message>
        <source>Add the photos you want to edit</source>
        <translation>Añada las fotos que desea editar</translation>
    </message>
    <message>
        <source>Go to Step 2 and define the edits you want to apply to your photos</source>
        <translation>Vaya al paso 2 y defina los cambios que desea aplicar a sus fotos</translation>
    </message>
    <message>
        <source>Select Photo(s)</source>
        <translation>Seleccionar fotos</translation>
    </message>
    <message>
        <source>Browse For Folder</source>
        <translation>Buscar carpeta</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Carpeta</translation>
    </message>
    <message>
        <source>F&amp;older with Subfolders</source>
        <translation>Carpeta con s&amp;ubcarpetas</translation>
    </message>
    <message>
        <source>&amp;Search &amp;&amp; Add</source>
        <translation>&amp;Buscar y añadir</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Seleccionadas</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todas</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Small Icons</source>
        <translation>Iconos &amp;pequeños</translation>
    </message>
    <message>
        <source>&amp;Medium Icons</source>
        <translation>Iconos &amp;medianos</translation>
    </message>
    <message>
        <source>&amp;Large Icons</source>
        <translation>Iconos &amp;grandes</translation>
    </message>
    <message>
        <source>Add &amp;Photo(s)</source>
        <translation>Añadir &amp;fotos</translation>
    </message>
    <message>
        <source>Add &amp;Folder</source>
        <translation>Añadir &amp;carpeta</translation>
    </message>
    <message>
        <source>Remove S&amp;elected</source>
        <translation>Quitar s&amp;eleccionadas</translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation>Quitar &amp;todas</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>&amp;Pegar</translation>
    </message>
</context>
<context>
    <name>CMainPanel2</name>
    <message>
        <source>Step 2 - Edit Photos</source>
        <translation type="vanished">Paso 2 - Editar fotos</translation>
    </message>
    <message>
        <source>Filters in the project: %1</source>
        <translation type="vanished">Filtros en el proyecto: %1</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Sh&amp;ow preview</source>
        <translation>M&amp;ostrar vista previa</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoom al 100%</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>S&amp;witch View</source>
        <translation>Ca&amp;mbiar vista</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Edit Names</source>
        <translation>Editar nombres</translation>
    </message>
    <message>
        <source>Keep Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Rename to Folder&apos;s Name</source>
        <translation>Renombrar con el nombre de la carpeta</translation>
    </message>
    <message>
        <source>Rename to Photo&apos;s Date</source>
        <translation>Renombrar con la fecha de la foto</translation>
    </message>
    <message>
        <source>Custom Defined</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>No filter selected</source>
        <translation>No se ha seleccionado ningún filtro</translation>
    </message>
    <message>
        <source>Remove selected filter(s)?</source>
        <translation>¿Quitar los filtros seleccionados?</translation>
    </message>
    <message>
        <source>Remove all filters?</source>
        <translation>¿Quitar todos los filtros?</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Quitar seleccionados</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todos</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Add Filter</source>
        <translation>&amp;Añadir filtro</translation>
    </message>
    <message>
        <source>Remove &amp;Selected</source>
        <translation>Quitar &amp;seleccionados</translation>
    </message>
    <message>
        <source>Remove A&amp;ll</source>
        <translation>Quitar t&amp;odos</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplicar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Add a graphic filter that will be applied on all the photos added in Step 1</source>
        <translation>Añada un filtro gráfico que se aplicará a todas las fotos añadidas en el paso 1</translation>
    </message>
    <message>
        <source>Go to Step 3 and select the output folder and image format for the edited photos</source>
        <translation>Vaya al paso 3 y seleccione la carpeta de destino y el formato de las fotos editadas</translation>
    </message>
</context>
<context>
    <name>CMainPanel3</name>
    <message>
        <source>Select a folder for saving the resulting photos</source>
        <translation>Seleccione una carpeta para guardar las fotos resultantes</translation>
    </message>
    <message>
        <source>Step 3 - Setup</source>
        <translation type="vanished">Paso 3 - Configuración</translation>
    </message>
    <message>
        <source>You have selected to write the resulting photos in the same folder where the originals reside.

If you&apos;d like to keep the originals but still write the resulting photos in the same folder, you need to change the processed photos&apos; name in Step2 &gt; Names</source>
        <translation>Ha elegido escribir las fotos resultantes en la misma carpeta que las originales.

Si desea conservar las originales y escribir igualmente las fotos resultantes en esa carpeta, cambie el nombre de las fotos procesadas en Paso 2 &gt; Nombres</translation>
    </message>
    <message>
        <source>You have selected to delete the original photos after writing the processed ones. We advise you to backup the originals before using this option for the first time.

This action will only delete the originals if the processed photos are correctly written.

In case there are no filters selected the photos will actually be moved very fast and eventually renamed with no quality loss</source>
        <translation>Ha elegido eliminar las fotos originales después de escribir las procesadas. Le recomendamos hacer una copia de seguridad de las originales antes de usar esta opción por primera vez.

Las originales solo se eliminan si las fotos procesadas se han escrito correctamente.

Si no hay filtros seleccionados, las fotos simplemente se moverán muy rápido y, en su caso, se renombrarán sin pérdida de calidad</translation>
    </message>
    <message>
        <source>When you are ready, go ahead and apply the changes to your photos</source>
        <translation>Cuando esté listo, aplique los cambios a sus fotos</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>S&amp;elect</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Also save on My Computer</source>
        <translation>Guardar también en mi equipo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Create a single multi-page document from all photos (only valid for PDF, TIF, GIF)</source>
        <translation>&amp;Crear un único documento de varias páginas con todas las fotos (solo PDF, TIF, GIF)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Open output folder after processing</source>
        <translation>&amp;Abrir la carpeta de destino después de procesar</translation>
    </message>
    <message>
        <source>Set output photo&apos;s &amp;date and attributes same as original</source>
        <translation>Usar la &amp;fecha y los atributos del original</translation>
    </message>
    <message>
        <source>De&amp;lete source photo after processing (move photo)</source>
        <translation>&amp;Eliminar la foto original después de procesar (mover)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Use SFTP</source>
        <translation>Usar SFTP</translation>
    </message>
    <message>
        <source>Recreate original folder structure in selected folder</source>
        <translation>Recrear la estructura de carpetas original en la carpeta seleccionada</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>The password is not remembered: no keyring is available.</source>
        <translation>La contraseña no se recuerda: no hay ningún llavero disponible.</translation>
    </message>
    <message>
        <source>Folder on My Computer (default)</source>
        <translation>Carpeta en mi equipo (predeterminado)</translation>
    </message>
    <message>
        <source>Send via E-mail</source>
        <translation>Enviar por correo</translation>
    </message>
    <message>
        <source>Upload to FTP</source>
        <translation>Subir a FTP</translation>
    </message>
    <message>
        <source>Use selected folder as output destination</source>
        <translation>Usar la carpeta seleccionada como destino</translation>
    </message>
    <message>
        <source>Use original photos&apos; folder as output destination</source>
        <translation>Usar la carpeta de las fotos originales como destino</translation>
    </message>
    <message>
        <source>Create a subfolder in the original photos&apos; folder</source>
        <translation>Crear una subcarpeta en la carpeta de las fotos originales</translation>
    </message>
</context>
<context>
    <name>CPixelShare</name>
    <message>
        <source>the run was stopped</source>
        <translation>la ejecución se detuvo</translation>
    </message>
    <message>
        <source>needs %1 MiB of pixel memory, the batch may use %2 MiB</source>
        <translation>necesita %1 MiB de memoria de píxeles, el lote puede usar %2 MiB</translation>
    </message>
</context>
<context>
    <name>CProcessController</name>
    <message>
        <source>Glimmerset - Processing</source>
        <translation>Glimmerset - Procesando</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Mostrar registro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Subiendo</translation>
    </message>
    <message>
        <source>Could not save log.</source>
        <translation>No se pudo guardar el registro.</translation>
    </message>
    <message>
        <source>Upload not completed. Abort the operation?</source>
        <translation>La subida no ha terminado. ¿Cancelar la operación?</translation>
    </message>
    <message>
        <source>Photo processing not completed. Abort the operation?</source>
        <translation>El procesamiento de fotos no ha terminado. ¿Cancelar la operación?</translation>
    </message>
    <message>
        <source>Mail hand-off not completed. Abort the operation?</source>
        <translation>La entrega al cliente de correo no ha terminado. ¿Cancelar la operación?</translation>
    </message>
    <message>
        <source>Waiting for the mail client</source>
        <translation>Esperando al cliente de correo</translation>
    </message>
</context>
<context>
    <name>CProcessThread</name>
    <message>
        <source>Failed to process</source>
        <translation>Error al procesar</translation>
    </message>
    <message>
        <source>Failed to load</source>
        <translation>Error al cargar</translation>
    </message>
    <message>
        <source>Failed to Rename and Move</source>
        <translation>Error al renombrar y mover</translation>
    </message>
    <message>
        <source>Failed to Move</source>
        <translation>Error al mover</translation>
    </message>
    <message>
        <source>Failed to Rename and Copy</source>
        <translation>Error al renombrar y copiar</translation>
    </message>
    <message>
        <source>Failed to Copy</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>Failed to apply &apos;%1&apos; filter to</source>
        <translation>No se pudo aplicar el filtro «%1» a</translation>
    </message>
    <message>
        <source>Failed to write</source>
        <translation>Error al escribir</translation>
    </message>
    <message>
        <source>The temporary folder for the results cannot be used: %1</source>
        <translation>No se puede usar la carpeta temporal de los resultados: %1</translation>
    </message>
    <message>
        <source>No output folder is set.</source>
        <translation>No se ha definido ninguna carpeta de destino.</translation>
    </message>
    <message>
        <source>The subfolder name &quot;%1&quot; is not a plain folder name; the results go to &quot;%2&quot;.</source>
        <translation>El nombre de subcarpeta &quot;%1&quot; no es un nombre de carpeta simple; los resultados van a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The name is taken by another photo of this run; written as</source>
        <translation>El nombre ya lo usa otra foto de este proceso; escrita como</translation>
    </message>
    <message>
        <source>Processed and renamed</source>
        <translation>Procesado y renombrado</translation>
    </message>
    <message>
        <source>Processed and replaced</source>
        <translation>Procesado y reemplazado</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Procesado</translation>
    </message>
    <message>
        <source>Source kept because it changed during the run: %1</source>
        <translation>Origen conservado porque cambió durante el proceso: %1</translation>
    </message>
    <message>
        <source>its picture data ended early, so the source was kept</source>
        <translation>sus datos de imagen terminan antes de tiempo, por eso se conservó la foto de origen</translation>
    </message>
    <message>
        <source>its picture data ended early</source>
        <translation>sus datos de imagen terminan antes de tiempo</translation>
    </message>
</context>
<context>
    <name>CProfileCatalogue</name>
    <message>
        <source>All Profiles</source>
        <translation type="vanished">Todos los perfiles</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation type="vanished">Mis perfiles</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="vanished">Edición</translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="vanished">Salida</translation>
    </message>
</context>
<context>
    <name>CProjectFiles</name>
    <message>
        <source>Could not load profile.</source>
        <translation>No se pudo cargar el perfil.</translation>
    </message>
    <message>
        <source>Could not load script.</source>
        <translation>No se pudo cargar el script.</translation>
    </message>
    <message>
        <source>Now just add your photos in Step 1 and optionally adjust the settings from Step 2 and Step 3 as you like.

When you are done select Process.</source>
        <translation>Ahora añada sus fotos en el paso 1 y, si lo desea, ajuste la configuración de los pasos 2 y 3.

Cuando termine, seleccione «Procesar».</translation>
    </message>
    <message>
        <source>Your settings will be discarded. Continue?</source>
        <translation>Se descartará la configuración actual. ¿Continuar?</translation>
    </message>
    <message>
        <source>Could not save profile.</source>
        <translation>No se pudo guardar el perfil.</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Guardar perfil como</translation>
    </message>
    <message>
        <source>Do you want to disable all notifications when running the script?</source>
        <translation>¿Desea desactivar todas las notificaciones al ejecutar el script?</translation>
    </message>
    <message>
        <source>Could not save script.</source>
        <translation>No se pudo guardar el script.</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>Guardar script como</translation>
    </message>
</context>
<context>
    <name>CScripts</name>
    <message>
        <source>The property &quot;%1&quot; is &quot;%2&quot;; it must be %3.</source>
        <translation>La propiedad «%1» es «%2»; debe ser %3.</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>the name of a format this program writes</source>
        <translation>el nombre de un formato que este programa escribe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>mayor de %1 MB</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>hay elementos anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>it holds more than %1 elements</source>
        <translation>contiene más de %1 elementos</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un número de %1 a %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>not a profile or script: &lt;%1&gt;</source>
        <translation>no es un perfil ni un script: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1 Images elements where one is needed</source>
        <translation>%1 elementos Images donde se necesita uno</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help with translation</source>
        <translation>Ayudar con la traducción</translation>
    </message>
    <message>
        <source>Use multicore processors for speeding up image processing</source>
        <translation>Usar procesadores multinúcleo para acelerar el procesamiento</translation>
    </message>
    <message>
        <source>Create detailed log file with the processed images</source>
        <translation>Crear un registro detallado de las imágenes procesadas</translation>
    </message>
    <message>
        <source>Show profiles window at startup</source>
        <translation>Mostrar la ventana de perfiles al iniciar</translation>
    </message>
    <message>
        <source>Show wizard window at startup</source>
        <translation>Mostrar el asistente al iniciar</translation>
    </message>
    <message>
        <source>Check for new versions at startup</source>
        <translation>Buscar nuevas versiones al iniciar</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Image Formats</source>
        <translation>Formatos de imagen</translation>
    </message>
    <message>
        <source>Multipage Settings</source>
        <translation>Archivos multipágina</translation>
    </message>
    <message>
        <source>Layer Configuration</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>RAW Settings</source>
        <translation>Ajustes RAW</translation>
    </message>
    <message>
        <source>Demosaicing</source>
        <translation>Interpolación cromática</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Altas luces</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una vez a la semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una vez al mes</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Save each layer as a separate image (default)</source>
        <translation>Guardar cada capa como una imagen independiente (predeterminado)</translation>
    </message>
    <message>
        <source>Flatten all layers</source>
        <translation>Combinar todas las capas</translation>
    </message>
    <message>
        <source>Save the first layer only</source>
        <translation>Guardar solo la primera capa</translation>
    </message>
    <message>
        <source>Auto, best algorithm for camera model</source>
        <translation>Automático, el mejor algoritmo para el modelo de cámara</translation>
    </message>
    <message>
        <source>Use camera&apos;s settings</source>
        <translation>Usar los ajustes de la cámara</translation>
    </message>
    <message>
        <source>Average the entire image</source>
        <translation>Promedio de toda la imagen</translation>
    </message>
    <message>
        <source>Don&apos;t apply</source>
        <translation>No aplicar</translation>
    </message>
    <message>
        <source>Clip all</source>
        <translation>Recortar todo</translation>
    </message>
    <message>
        <source>Leave unclipped</source>
        <translation>No recortar</translation>
    </message>
    <message>
        <source>Blend clipped and unclipped values</source>
        <translation>Mezclar valores recortados y sin recortar</translation>
    </message>
    <message>
        <source>Reconstruct</source>
        <translation>Reconstruir</translation>
    </message>
    <message>
        <source>You need to restart Glimmerset for the changes to take effect.</source>
        <translation>Reinicie Glimmerset para que los cambios surtan efecto.</translation>
    </message>
</context>
<context>
    <name>CStepToolBar</name>
    <message>
        <source>Wizard Steps</source>
        <translation>Pasos del asistente</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Añadir fotos</translation>
    </message>
    <message>
        <source>Edit Photos</source>
        <translation>Editar fotos</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Procesar</translation>
    </message>
    <message>
        <source>Step 1 - Add all the photos you want to edit</source>
        <translation>Paso 1 - Añada todas las fotos que desee editar</translation>
    </message>
    <message>
        <source>Step 2 - Set the graphic filters that will be applied on all selected photos</source>
        <translation>Paso 2 - Defina los filtros gráficos que se aplicarán a todas las fotos seleccionadas</translation>
    </message>
    <message>
        <source>Step 3 - Select the output path and image format for the edited photos</source>
        <translation>Paso 3 - Seleccione la ruta de destino y el formato de imagen de las fotos editadas</translation>
    </message>
    <message>
        <source>When you are ready select Process to have all your photos edited</source>
        <translation>Cuando esté listo, seleccione «Procesar» para editar todas sus fotos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>CUpload</name>
    <message>
        <source>The photos that were not uploaded are kept in %1</source>
        <translation>Las fotos que no se subieron se conservan en %1</translation>
    </message>
    <message>
        <source>Files attached successfuly. We advise deleting the temporary files that Glimmerset may have created in the process (be sure to do that only after you have finished sending your e-mail). Delete temporary files now?</source>
        <translation>Archivos adjuntados correctamente. Le recomendamos eliminar los archivos temporales que Glimmerset haya podido crear (hágalo solo después de enviar el correo). ¿Eliminar ahora los archivos temporales?</translation>
    </message>
    <message>
        <source>Could not open default mail client.</source>
        <translation>No se pudo abrir el cliente de correo predeterminado.</translation>
    </message>
    <message>
        <source>Your photos are kept in %1</source>
        <translation>Sus fotos se conservan en %1</translation>
    </message>
    <message>
        <source>The composed message is %1</source>
        <translation>El mensaje redactado es %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Source photos kept because their results were not delivered: %1</source>
        <translation>Fotos de origen conservadas porque sus resultados no se entregaron: %1</translation>
    </message>
    <message>
        <source>The folder will be created by the upload.</source>
        <translation>La carpeta se creará al subir los archivos.</translation>
    </message>
    <message>
        <source>The message was opened with the desktop&apos;s opener, which does not confirm that a mail client took it.</source>
        <translation>El mensaje se abrió con la aplicación predeterminada del escritorio, que no confirma que un cliente de correo lo haya recibido.</translation>
    </message>
    <message>
        <source>The message is with the mail client.</source>
        <translation>El mensaje está en el cliente de correo.</translation>
    </message>
    <message>
        <source>Mail hand-off cancelled by the user.</source>
        <translation>Entrega al cliente de correo cancelada por el usuario.</translation>
    </message>
    <message>
        <source>The source photos were kept because the hand-off could not be confirmed.</source>
        <translation>Las fotos de origen se conservaron porque no se pudo confirmar la entrega.</translation>
    </message>
    <message>
        <source>The older %1 on the server is now %2.</source>
        <translation>El archivo anterior %1 del servidor está ahora en %2.</translation>
    </message>
    <message>
        <source>If the server held an older %1, it may now be %2.</source>
        <translation>Si el servidor tenía un archivo anterior %1, puede que ahora esté en %2.</translation>
    </message>
    <message>
        <source>The message was handed to the mail client, which has not confirmed it yet.</source>
        <translation>El mensaje se entregó al cliente de correo, que aún no lo ha confirmado.</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created once the mail client has confirmed the message?</source>
        <translation>¿Eliminar los archivos temporales que creó Glimmerset en cuanto el cliente de correo confirme el mensaje?</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Sin confirmar</translation>
    </message>
    <message>
        <source>The upload of %1 left a hidden file on the server: %2.</source>
        <translation>La subida de %1 dejó un archivo oculto en el servidor: %2.</translation>
    </message>
    <message>
        <source>The upload of %1 may have left a hidden file on the server: %2.</source>
        <translation>Puede que la subida de %1 haya dejado un archivo oculto en el servidor: %2.</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written over the older file of that name.</source>
        <translation>%1 en el servidor puede estar incompleto: la subida se interrumpió mientras se sobrescribía el archivo anterior con ese nombre.</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written (the server held no file of that name before).</source>
        <translation>%1 en el servidor puede estar incompleto: la subida se interrumpió durante la escritura (el servidor no tenía antes ningún archivo con ese nombre).</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written (whether the server held a file of that name before is not known).</source>
        <translation>%1 en el servidor puede estar incompleto: la subida se interrumpió durante la escritura (no se sabe si el servidor tenía antes un archivo con ese nombre).</translation>
    </message>
    <message>
        <source>Mail hand-off interrupted before the mail client confirmed it.</source>
        <translation>Entrega al cliente de correo interrumpida antes de que el cliente la confirmara.</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created now? Do so only once you have sent your e-mail.</source>
        <translation>¿Eliminar ahora los archivos temporales que creó Glimmerset? Hágalo solo cuando haya enviado su correo.</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created once the desktop&apos;s opener has ended?</source>
        <translation>¿Eliminar los archivos temporales que creó Glimmerset en cuanto termine la aplicación predeterminada del escritorio?</translation>
    </message>
    <message>
        <source>The message was opened with the desktop&apos;s opener, which still runs and does not confirm that a mail client took it.</source>
        <translation>El mensaje se abrió con la aplicación predeterminada del escritorio, que sigue en ejecución y no confirma que un cliente de correo lo haya recibido.</translation>
    </message>
</context>
<context>
    <name>CWizardStart</name>
    <message>
        <source>Welcome to Glimmerset!</source>
        <translation>¡Bienvenido a Glimmerset!</translation>
    </message>
    <message>
        <source>Glimmerset&apos;s interface is designed as a three-step wizard, so you just need to follow the predefined steps in order to edit your photos!</source>
        <translation>La interfaz de Glimmerset es un asistente de tres pasos: solo tiene que seguir los pasos indicados para editar sus fotos.</translation>
    </message>
    <message>
        <source>To get help press the F1 key anywhere in the interface for a detailed description of the settings.

Press &apos;Next&apos; to see the tutorials.</source>
        <translation>Para obtener ayuda, pulse F1 en cualquier parte de la interfaz y verá una descripción detallada de la configuración.

Pulse «Siguiente» para ver los tutoriales.</translation>
    </message>
    <message>
        <source>Don&apos;t show this wizard again</source>
        <translation>No volver a mostrar este asistente</translation>
    </message>
    <message>
        <source>For a more in-depth, hands-on experience we recommend the following tutorial:</source>
        <translation>Para una experiencia más completa y práctica, le recomendamos este tutorial:</translation>
    </message>
    <message>
        <source>Tutorial - How to Resize and Rotate</source>
        <translation>Tutorial - Cómo cambiar el tamaño y girar</translation>
    </message>
</context>
<context>
    <name>FileSettle</name>
    <message>
        <source>still being written</source>
        <translation>todavía se está escribiendo</translation>
    </message>
</context>
<context>
    <name>FilterBlank</name>
    <message>
        <source>There are no settings for this filter</source>
        <translation>Este filtro no tiene ajustes</translation>
    </message>
</context>
<context>
    <name>FilterCrop</name>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="vanished">font-weight: bold;</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>FilterFrame</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>Bordes</translation>
    </message>
    <message>
        <source>Draw over a transparent background</source>
        <translation>Dibujar sobre un fondo transparente</translation>
    </message>
    <message>
        <source>Apply random frame</source>
        <translation>Aplicar un marco al azar</translation>
    </message>
</context>
<context>
    <name>FilterRaise</name>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
</context>
<context>
    <name>FilterSettings</name>
    <message>
        <source>&amp;Show preview</source>
        <translation>&amp;Mostrar vista previa</translation>
    </message>
    <message>
        <source>Fit in window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>S&amp;witch View</source>
        <translation>Ca&amp;mbiar vista</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
</context>
<context>
    <name>FilterShadow</name>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Draw over a white background</source>
        <translation>Dibujar sobre un fondo blanco</translation>
    </message>
</context>
<context>
    <name>FilterSimpleBorder</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Use uniform dimensions</source>
        <translation>Usar medidas uniformes</translation>
    </message>
</context>
<context>
    <name>GhostscriptNotice</name>
    <message>
        <source>Glimmerset cannot read %1 documents.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="vanished">Glimmerset no puede leer documentos %1.</translation>
    </message>
    <message>
        <source>In order to read %1 documents Glimmerset requires Ghostscript to be installed on your computer.<byte value="xd"/>
<byte value="xd"/>
Install the &quot;ghostscript&quot; package of your distribution:</source>
        <translation type="vanished">Para leer documentos %1, Glimmerset necesita que Ghostscript esté instalado en su equipo.</translation>
    </message>
    <message>
        <source>Download GhostScript</source>
        <translation type="vanished">Descargar GhostScript</translation>
    </message>
</context>
<context>
    <name>ListItemTexts</name>
    <message>
        <source>sRGB</source>
        <translation type="vanished">sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation type="vanished">Sin calibrar</translation>
    </message>
</context>
<context>
    <name>MagickSetup</name>
    <message>
        <source>PDF and EPS files are switched off by ImageMagick&apos;s security policy on this system.</source>
        <translation>Los archivos PDF y EPS están desactivados por la política de seguridad de ImageMagick en este sistema.</translation>
    </message>
</context>
<context>
    <name>MailHandOffBoxes</name>
    <message>
        <source>Success</source>
        <translation type="vanished">Correcto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="vanished">Error</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Glimmerset</source>
        <translation>Glimmerset</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Wi&amp;zard</source>
        <translation>Asis&amp;tente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Tutorials</source>
        <translation>&amp;Tutoriales</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Load Profile</source>
        <translation>&amp;Cargar perfil</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Guardar perfil como</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Guardar script</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>Guardar script como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Mostrar &amp;registro</translation>
    </message>
    <message>
        <source>Select Pr&amp;ofile</source>
        <translation>Seleccionar pe&amp;rfil</translation>
    </message>
    <message>
        <source>Step 1 - Add &amp;Photos</source>
        <translation>Paso 1 - Añadir &amp;fotos</translation>
    </message>
    <message>
        <source>Step 2 - Edit P&amp;hotos</source>
        <translation>Paso 2 - &amp;Editar fotos</translation>
    </message>
    <message>
        <source>Step 3 - &amp;Setup</source>
        <translation>Paso 3 - &amp;Configuración</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Procesar</translation>
    </message>
    <message>
        <source>&amp;Help Manual</source>
        <translation>&amp;Manual de ayuda</translation>
    </message>
    <message>
        <source>How to &amp;Resize and Rotate Photos</source>
        <translation>Cómo cambiar el tamaño y &amp;girar fotos</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>Buscar &amp;nueva versión</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>&amp;Soporte en línea</translation>
    </message>
    <message>
        <source>&amp;Visit Our Web Site</source>
        <translation>&amp;Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>&amp;About Us</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Wizard Steps</source>
        <translation>Pasos del &amp;asistente</translation>
    </message>
    <message>
        <source>You need to restart Glimmerset for the changes to take effect.</source>
        <translation>Reinicie Glimmerset para que los cambios surtan efecto.</translation>
    </message>
    <message>
        <source>Would you like to save your settings?</source>
        <translation>¿Desea guardar la configuración?</translation>
    </message>
    <message>
        <source>Run the script &quot;%1&quot; now?

Its photos are processed as the script says and Glimmerset then closes without saving your current settings.</source>
        <translation>¿Ejecutar ahora el script «%1»?

Sus fotos se procesan como indica el script y después Glimmerset se cierra sin guardar la configuración actual.</translation>
    </message>
    <message>
        <source>The log file will be created after the first processing session.</source>
        <translation>El archivo de registro se creará después de la primera sesión de procesamiento.</translation>
    </message>
    <message>
        <source>There are no photos to process.</source>
        <translation>No hay fotos para procesar.</translation>
    </message>
    <message>
        <source>Ready to process %1 photos?</source>
        <translation>¿Listo para procesar %1 fotos?</translation>
    </message>
    <message>
        <source>An output folder, for the edited photos, needs to be selected before processing (Step 3 &gt; Destination &gt; Folder on My Computer)</source>
        <translation>Antes de procesar hay que seleccionar una carpeta de destino para las fotos editadas (Paso 3 &gt; Destino &gt; Carpeta en mi equipo)</translation>
    </message>
    <message>
        <source>The selected folder does not exist, do you want to create it now?</source>
        <translation>La carpeta seleccionada no existe. ¿Desea crearla ahora?</translation>
    </message>
    <message>
        <source>You have selected to delete the source photos after writing the modified ones. Continue?</source>
        <translation>Ha elegido eliminar las fotos originales después de escribir las modificadas. ¿Continuar?</translation>
    </message>
    <message>
        <source>Nothing was processed: the script names no output format.</source>
        <translation type="vanished">No se ha procesado nada: el script no indica ningún formato de salida.</translation>
    </message>
</context>
<context>
    <name>PhotoFolders</name>
    <message>
        <source>The search of %1 was cut short: the folders below %2, more than %3 deep, were left out.</source>
        <translation>La búsqueda en %1 se interrumpió: se omitieron las carpetas bajo %2, a más de %3 niveles de profundidad.</translation>
    </message>
    <message>
        <source>The search of %1 was cut short below %2: a folder was moved while it was searched, and the folders not yet searched were left out.</source>
        <translation>La búsqueda en %1 se interrumpió bajo %2: se movió una carpeta durante la búsqueda y se omitieron las carpetas aún no examinadas.</translation>
    </message>
</context>
<context>
    <name>PhotoSnapshot</name>
    <message>
        <source>larger than a photo may be (%1 MiB, at most %2 MiB)</source>
        <translation>más grande de lo que puede ser una foto (%1 MiB, como máximo %2 MiB)</translation>
    </message>
    <message>
        <source>ran out of memory</source>
        <translation>memoria agotada</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>cambió mientras se leía</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
</context>
<context>
    <name>ProcessCommand</name>
    <message>
        <source>There are no photos to process.</source>
        <translation>No hay fotos para procesar.</translation>
    </message>
    <message>
        <source>Ready to process %1 photos?</source>
        <translation type="vanished">¿Listo para procesar %1 fotos?</translation>
    </message>
    <message>
        <source>An output folder, for the edited photos, needs to be selected before processing (Step 3 &gt; Destination &gt; Folder on My Computer)</source>
        <translation type="vanished">Antes de procesar hay que seleccionar una carpeta de destino para las fotos editadas (Paso 3 &gt; Destino &gt; Carpeta en mi equipo)</translation>
    </message>
    <message>
        <source>The selected folder does not exist, do you want to create it now?</source>
        <translation type="vanished">La carpeta seleccionada no existe. ¿Desea crearla ahora?</translation>
    </message>
    <message>
        <source>You have selected to delete the source photos after writing the modified ones. Continue?</source>
        <translation type="vanished">Ha elegido eliminar las fotos originales después de escribir las modificadas. ¿Continuar?</translation>
    </message>
    <message>
        <source>Nothing was processed: the script names no output format.</source>
        <translation>No se ha procesado nada: el script no indica ningún formato de salida.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>The SFTP server %1 is not known yet. Its %2 key fingerprint is:

%3

Only go on if this is the fingerprint of your server. Trust this key and connect?</source>
        <translation>El servidor SFTP %1 aún no es conocido. La huella de su clave %2 es:

%3

Continúe solo si es la huella de su servidor. ¿Confiar en esta clave y conectar?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not read</source>
        <translation>No leído</translation>
    </message>
    <message>
        <source>The project was created with a different program version so it may not be correctly imported.
In order to correct any potential problems adjust the settings and save.</source>
        <translation>El proyecto se creó con otra versión del programa y es posible que no se importe correctamente.
Para corregir posibles problemas, ajuste la configuración y guarde.</translation>
    </message>
    <message>
        <source>Adds a text copyright notice</source>
        <translation>Añade un aviso de copyright de texto</translation>
    </message>
    <message>
        <source>Adds a copyright logo</source>
        <translation>Añade un logotipo de copyright</translation>
    </message>
    <message>
        <source>Adds different masks for portrait and landscape photos</source>
        <translation>Añade máscaras distintas para fotos verticales y horizontales</translation>
    </message>
    <message>
        <source>Adds a simple shaped frame</source>
        <translation>Añade un marco de forma sencilla</translation>
    </message>
    <message>
        <source>Adds a grunge frame</source>
        <translation>Añade un marco grunge</translation>
    </message>
    <message>
        <source>Adds a classic picture frame</source>
        <translation>Añade un marco de cuadro clásico</translation>
    </message>
    <message>
        <source>Adds a vintage frame</source>
        <translation>Añade un marco vintage</translation>
    </message>
    <message>
        <source>Lightens or darkens image edges to give a 3D raised or lowered effect</source>
        <translation>Aclara u oscurece los bordes de la imagen para dar un efecto 3D en relieve o hundido</translation>
    </message>
    <message>
        <source>Gives picture a shadow effect around the edges</source>
        <translation>Da a la imagen un efecto de sombra en los bordes</translation>
    </message>
    <message>
        <source>Adds a simple border around the picture</source>
        <translation>Añade un borde simple alrededor de la imagen</translation>
    </message>
    <message>
        <source>Automatically rotates photos based on the information embedded by the digital camera</source>
        <translation>Gira automáticamente las fotos según la información incrustada por la cámara digital</translation>
    </message>
    <message>
        <source>Cuts a rectangular subregion from the image</source>
        <translation>Recorta una zona rectangular de la imagen</translation>
    </message>
    <message>
        <source>Adjusts image size using pixels or percents</source>
        <translation>Ajusta el tamaño de la imagen en píxeles o porcentaje</translation>
    </message>
    <message>
        <source>Rotates by a specified number of degrees</source>
        <translation>Gira un número de grados determinado</translation>
    </message>
    <message>
        <source>Keep original image format (if possible)</source>
        <translation>Mantener el formato de imagen original (si es posible)</translation>
    </message>
    <message>
        <source>Automatically adjusts contrast</source>
        <translation>Ajusta automáticamente el contraste</translation>
    </message>
    <message>
        <source>Transforms from true colors to grayscale colors</source>
        <translation>Convierte los colores a escala de grises</translation>
    </message>
    <message>
        <source>Transforms picture to a charcoal sketch</source>
        <translation>Convierte la imagen en un dibujo al carboncillo</translation>
    </message>
    <message>
        <source>Stamps picture with date and time information</source>
        <translation>Estampa la fecha y la hora en la imagen</translation>
    </message>
    <message>
        <source>Creates an implosion effect in the center of the image</source>
        <translation>Crea un efecto de implosión en el centro de la imagen</translation>
    </message>
    <message>
        <source>Adds noise to picture</source>
        <translation>Añade ruido a la imagen</translation>
    </message>
    <message>
        <source>Makes picture look like an oil painting</source>
        <translation>Da a la imagen aspecto de pintura al óleo</translation>
    </message>
    <message>
        <source>Reduces noise caused by poor lighting conditions or mobile digital cameras</source>
        <translation>Reduce el ruido causado por poca luz o por cámaras de móviles</translation>
    </message>
    <message>
        <source>Makes picture look older, in warmer colors</source>
        <translation>Envejece la imagen con colores más cálidos</translation>
    </message>
    <message>
        <source>Makes picture look like a sculpture in grayscale or true colors</source>
        <translation>Da a la imagen aspecto de escultura en escala de grises o en color</translation>
    </message>
    <message>
        <source>Sharpens picture by enhancing edge contrast</source>
        <translation>Aumenta la nitidez realzando el contraste de los bordes</translation>
    </message>
    <message>
        <source>Makes picture blurry by spreading pixels randomly</source>
        <translation>Difumina la imagen dispersando los píxeles al azar</translation>
    </message>
    <message>
        <source>Creates a twisting motion</source>
        <translation>Crea un efecto de remolino</translation>
    </message>
    <message>
        <source>Creates a horizontal wave effect</source>
        <translation>Crea un efecto de onda horizontal</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not in %1; an unattended run does not accept new keys.</source>
        <translation>La clave de host del servidor no está en %1; una ejecución desatendida no acepta claves nuevas.</translation>
    </message>
    <message>
        <source>The server&apos;s host key was not trusted.</source>
        <translation>No se confió en la clave de host del servidor.</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key differs from the one recorded in %1. The connection was refused; someone may be impersonating the server.</source>
        <translation>ADVERTENCIA: la clave de host del servidor no coincide con la registrada en %1. Se rechazó la conexión; alguien podría estar suplantando al servidor.</translation>
    </message>
    <message>
        <source>Auto Gamma</source>
        <translation>Gamma automática</translation>
    </message>
    <message>
        <source>Automatically adjusts gamma level</source>
        <translation>Ajusta automáticamente el nivel de gamma</translation>
    </message>
    <message>
        <source>Convert to JPEG with High Quality</source>
        <translation>Convertir a JPEG de alta calidad</translation>
    </message>
    <message>
        <source>Convert to JPEG file format with high quality (90%) which will result in larger file sizes.</source>
        <translation>Convertir al formato JPEG con alta calidad (90%), lo que da archivos más grandes.</translation>
    </message>
    <message>
        <source>Convert to JPEG with Medium Quality</source>
        <translation>Convertir a JPEG de calidad media</translation>
    </message>
    <message>
        <source>Convert to JPEG file format with medium quality (75%) which will result in medium file sizes.</source>
        <translation>Convertir al formato JPEG con calidad media (75%), lo que da archivos de tamaño medio.</translation>
    </message>
    <message>
        <source>Convert to PDF Album</source>
        <translation>Convertir en álbum PDF</translation>
    </message>
    <message>
        <source>Create a single PDF album from all the photos added</source>
        <translation>Crear un único álbum PDF con todas las fotos añadidas</translation>
    </message>
    <message>
        <source>Convert to PNG</source>
        <translation>Convertir a PNG</translation>
    </message>
    <message>
        <source>Convert to PNG file format for the best quality.</source>
        <translation>Convertir al formato PNG para obtener la mejor calidad.</translation>
    </message>
    <message>
        <source>Convert to TIFF</source>
        <translation>Convertir a TIFF</translation>
    </message>
    <message>
        <source>Convert to TIFF file format for the best quality.</source>
        <translation>Convertir al formato TIFF para obtener la mejor calidad.</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>Contraste automático</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Giro automático</translation>
    </message>
    <message>
        <source>Add Date and Time</source>
        <translation>Añadir fecha y hora</translation>
    </message>
    <message>
        <source>Reduce Noise</source>
        <translation>Reducir ruido</translation>
    </message>
    <message>
        <source>Adjust Sharpness</source>
        <translation>Ajustar nitidez</translation>
    </message>
    <message>
        <source>Effect Black &amp; White</source>
        <translation>Efecto blanco y negro</translation>
    </message>
    <message>
        <source>Effect Charcoal</source>
        <translation>Efecto carboncillo</translation>
    </message>
    <message>
        <source>Effect Implode</source>
        <translation>Efecto implosión</translation>
    </message>
    <message>
        <source>Effect Oil Painting</source>
        <translation>Efecto pintura al óleo</translation>
    </message>
    <message>
        <source>Effect Raise</source>
        <translation>Efecto relieve</translation>
    </message>
    <message>
        <source>Effect Sepia</source>
        <translation>Efecto sepia</translation>
    </message>
    <message>
        <source>Effect Shade</source>
        <translation>Efecto sombreado</translation>
    </message>
    <message>
        <source>Effect Spread</source>
        <translation>Efecto dispersión</translation>
    </message>
    <message>
        <source>Effect Swirl</source>
        <translation>Efecto remolino</translation>
    </message>
    <message>
        <source>Effect Wave</source>
        <translation>Efecto onda</translation>
    </message>
    <message>
        <source>Rename to Folder&apos;s Name</source>
        <translation>Renombrar con el nombre de la carpeta</translation>
    </message>
    <message>
        <source>If photos are organized into a folder with a meaningful name, this profile will rename all contained pictures to the folder&apos;s name</source>
        <translation>Si las fotos están en una carpeta con un nombre significativo, este perfil renombra todas las imágenes que contiene con el nombre de la carpeta</translation>
    </message>
    <message>
        <source>Rename to Photo&apos;s Date</source>
        <translation>Renombrar con la fecha de la foto</translation>
    </message>
    <message>
        <source>Change the names for a set of photos to the original dates when they were taken and also adds a counter to differentiate between photos taken at the same time</source>
        <translation>Cambia el nombre de las fotos por la fecha en que se tomaron y añade un contador para distinguir las fotos tomadas al mismo tiempo</translation>
    </message>
    <message>
        <source>Resize for Auction Site</source>
        <translation>Reducir para sitios de subastas</translation>
    </message>
    <message>
        <source>Make photos very small (400x300) for uploading to auction sites like eBay</source>
        <translation>Reducir mucho las fotos (400x300) para subirlas a sitios de subastas como eBay</translation>
    </message>
    <message>
        <source>Resize for Sending via Email</source>
        <translation>Reducir para enviar por correo</translation>
    </message>
    <message>
        <source>Make photos smaller (1280x960) for sending as attachment via email</source>
        <translation>Reducir las fotos (1280x960) para enviarlas como adjunto por correo</translation>
    </message>
    <message>
        <source>Resize for Uploading Online</source>
        <translation>Reducir para subir a Internet</translation>
    </message>
    <message>
        <source>Make photos smaller (1600x1200) for uploading online to sites like Facebook, Picasa, or for sharing with friends</source>
        <translation>Reducir las fotos (1600x1200) para subirlas a sitios como Facebook, Picasa o compartirlas con amigos</translation>
    </message>
    <message>
        <source>Send via E-mail</source>
        <translation>Enviar por correo</translation>
    </message>
    <message>
        <source>Send photos via E-mail</source>
        <translation>Enviar fotos por correo electrónico</translation>
    </message>
    <message>
        <source>Upload to Twitpic</source>
        <translation>Subir a Twitpic</translation>
    </message>
    <message>
        <source>Upload photos to Twitpic</source>
        <translation>Subir fotos a Twitpic</translation>
    </message>
    <message>
        <source>Upload to Picasa</source>
        <translation>Subir a Picasa</translation>
    </message>
    <message>
        <source>Upload photos to Picasa</source>
        <translation>Subir fotos a Picasa</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Subir a Facebook</translation>
    </message>
    <message>
        <source>Upload photos to Facebook</source>
        <translation>Subir fotos a Facebook</translation>
    </message>
    <message>
        <source>Photo not found</source>
        <translation>Foto no encontrada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>Nothing was processed: this script deletes its source photos. Save it with notifications disabled to run it unattended.</source>
        <translation>No se ha procesado nada: este script elimina sus fotos de origen. Guárdelo con las notificaciones desactivadas para ejecutarlo sin supervisión.</translation>
    </message>
    <message>
        <source>Nothing was processed.</source>
        <translation>No se ha procesado nada.</translation>
    </message>
    <message>
        <source>Process interrupted by %1.</source>
        <translation>Proceso interrumpido por %1.</translation>
    </message>
</context>
</TS>
